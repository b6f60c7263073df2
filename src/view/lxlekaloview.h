// Orvanta: the view of one pattern in a tab, with its own scene.
#pragma once

#include "view/lxgraphicsview.h"

#include <QIcon>
#include <QPointer>

class lxLekalo;
class PatternScene;

class lxLekaloView : public lxGraphicsView
{
    Q_OBJECT
public:
    // The object name that marks a tab page as a pattern view.
    static constexpr const char *pageName = "lekaloView";

    lxLekaloView(QWidget *parent, lxLekalo *lekalo);
    ~lxLekaloView() override;

    // Takes the pattern: the view becomes its parent and its scene shows it and its annotation.
    void setLekalo(lxLekalo *lekalo);
    lxLekalo *lekalo() const;
    PatternScene *scene() const { return patternScene; }

    // The tab title: size, " - ", model name.
    QString title() const;
    QIcon icon() const;
    // The drawing is fitted with this many free pixels on every side of the viewport.
    static constexpr int fitMargin = 20;

    // Scene rectangle := the pattern's bounds (grown to take in the annotation wherever the
    // user put it); then every item fits into the view with fitMargin pixels to spare
    // (the "fit to window" command, and every new or redrafted pattern).
    void fitLekalo();

public slots:
    // Re-runs the pattern's dialog; true when it was accepted (the pattern is rebuilt and refitted).
    bool on_showSettings_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fitWithMargin(const QRectF &rect);

    QPointer<lxLekalo> shownLekalo;
    PatternScene *patternScene;
};
