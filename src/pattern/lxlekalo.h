// Orvanta: base class of every pattern, built-in garment or construction script.
#pragma once

#include "pattern/lekalopoint.h"

#include <QGraphicsWidget>
#include <QIcon>
#include <QPainterPath>
#include <QPointer>
#include <QVector>

class QDialog;
class QGraphicsScene;
class QGraphicsTextItem;
class LXLekaloAnnotation;

class lxLekalo : public QGraphicsWidget
{
    Q_OBJECT
public:
    explicit lxLekalo(QGraphicsItem *parent = nullptr);
    ~lxLekalo() override;

    // Runs the pattern's parameter dialog modally; on acceptance (result 1) the pattern
    // constructs itself before returning. parent names the asking widget.
    virtual int showSettings(QWidget *parent) = 0;
    // The pattern seen as a graphics item: the parent of its pieces and labels.
    virtual QGraphicsItem *graphicsItem() = 0;
    // Constructs all pieces from the current parameter record, clearing the old drawing first.
    virtual void buildLekalo() = 0;
    // The size chosen in the pattern's presets panel.
    virtual QString sizeName() = 0;
    virtual void setTitle(const QString &title) = 0;
    virtual QIcon icon();
    virtual LXLekaloAnnotation *annotation();
    // Closes the parameter dialog if it is open (the view is closing).
    virtual void closeSettings();
    // The parameter dialog the pattern keeps (it holds the last accepted values); none by default.
    virtual QDialog *parameterDialog() const;

    // Patterns that paint their own paths instead of piece items expose them here,
    // so exports can write them; patterns built from LXLekaloItem pieces return empty paths.
    virtual QPainterPath ownOutline() const;
    virtual QPainterPath ownThreads() const;

    void addLabel(const QRectF &rect, const QString &html, qreal angle);
    void clearLabels();
    void addPoint(const QPointF &point, const QString &name);
    void clearPoints();

    void setAnnotationVisible(bool visible);
    // Adds the annotation (when there is one), then the pattern's graphics item.
    void addToScene(QGraphicsScene *scene);
    // "<center>size - name<br>(date)</center><p>"
    QString annotationHeader();

    QString name() const { return lekaloName; }
    QString translatedName() const;

    const LekaloPoints &pointList() const { return points; }
    const QVector<QGraphicsTextItem *> &labelList() const { return labels; }

    // Paints the point list when showPointNames is on; patterns that paint their own
    // paths call this after their own drawing.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    bool showPointNames = false;

signals:
    void paramsChanged();

public slots:
    void on_showSettings_clicked();

protected:
    // The common tail of showSettings once the dialog returned: on acceptance build,
    // show or hide the annotation, repaint and fit the scene rectangle. Returns result.
    int finishSettings(int result, bool annotationVisible);
    // One "key - value<br>" line of the annotation: the key translated in "lekaloparam",
    // the value in centimetres with six significant digits.
    static QString annotationLine(const QString &key, double millimetres);

    QVector<QGraphicsTextItem *> labels;
    LekaloPoints points;
    QString title = QStringLiteral("untitled");
    QString lekaloName = QStringLiteral("undefined");
    QString nameContext;
    // Guarded: once shown, the scene owns and may delete the annotation before the pattern.
    QPointer<LXLekaloAnnotation> annotationItem;
};
