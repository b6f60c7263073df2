// Tests of the pattern base class and its annotation block.
#include "pattern/lxlekalo.h"
#include "pattern/lxlekaloannotation.h"

#include <QGraphicsScene>
#include <QtTest>

namespace {
class TinyPattern : public lxLekalo
{
public:
    int showSettings(QWidget *) override { return 1; }
    QGraphicsItem *graphicsItem() override { return this; }
    void buildLekalo() override {}
    QString sizeName() override { return size; }
    void setTitle(const QString &) override {}
    void setName(const QString &n) { lekaloName = n; }
    QString size;
};
} // namespace

class TestLxLekalo : public QObject
{
    Q_OBJECT
private slots:
    void annotationHeaderWithEmptySize()
    {
        TinyPattern p;
        p.setName(QStringLiteral("Skirt"));
        QVERIFY(p.annotationHeader().startsWith(QStringLiteral("<center> - Skirt<br>(")));
    }

    void annotationIsMovableOnlyAndOnTop()
    {
        LXLekaloAnnotation a;
        QCOMPARE(a.flags(), QGraphicsItem::GraphicsItemFlags(QGraphicsItem::ItemIsMovable));
        QCOMPARE(a.zValue(), 99.0);
        QCOMPARE(a.type(), int(QGraphicsItem::UserType + 3));
        QCOMPARE(a.objectName(), QStringLiteral("LXLekaloAnnotation"));
    }

    void setPositionOnceKeepsTheFirstPlace()
    {
        LXLekaloAnnotation a;
        a.setPositionOnce(QPointF(10, 20));
        a.setPos(QPointF(50, 60));   // the user drags it
        a.setPositionOnce(QPointF(10, 20));
        QCOMPARE(a.pos(), QPointF(50, 60));
    }

    void addToSceneHandsTheAnnotationToTheScene()
    {
        QGraphicsScene scene;
        auto *p = new TinyPattern;
        p->addToScene(&scene);
        QCOMPARE(p->annotation()->scene(), &scene);
        QCOMPARE(p->scene(), &scene);
        delete p;   // the scene still owns the annotation
        QCOMPARE(scene.items().size(), 1);
    }
};

QTEST_MAIN(TestLxLekalo)
#include "tst_lxlekalo.moc"
