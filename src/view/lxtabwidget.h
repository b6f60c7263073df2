// Orvanta: the tabs of the main window, one pattern view each.
#pragma once

#include <QTabWidget>

class lxLekalo;
class lxLekaloView;
class PatternScene;

class lxTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit lxTabWidget(QWidget *parent = nullptr);

    // Adds a view of the pattern as the new current tab; returns its index.
    int addLekalo(lxLekalo *lekalo);
    // The current page when it is a pattern view, else null; likewise its pattern and scene.
    lxLekaloView *currentLekaloView() const;
    lxLekalo *currentLekalo() const;
    PatternScene *currentScene() const;

public slots:
    void on_showSettings_clicked();
    void on_tabCloseRequested(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
};
