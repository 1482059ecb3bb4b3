#pragma once

#include "presentation/startup/TulvoWidget.h"

#include <optional>

class QProgressBar;
class QVBoxLayout;

// Shown while the start-up task runs: the product's logo and name, a running
// progress bar and the maker's credit.
class SplashScreen : public TulvoWidget {
    Q_OBJECT
public:
    // When the texts are added: the first text drawn in a process loads the
    // font configuration, which costs most of the first frame; a splash that
    // is the process's first window can be drawn with its logos alone first.
    enum class Texts { Now, OnShowTexts };

    explicit SplashScreen(QWidget *parent = nullptr, Texts texts = Texts::Now);
    QProgressBar *progressBar() const { return _progress; }

    // Adds the product's name and the maker's credit where they stand in the
    // finished splash; nothing once they are there.
    void showTexts();
    bool textsShown() const { return _textsShown; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void restyle() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QVBoxLayout *_column;
    QWidget *_logo;
    QWidget *_makerLogo;
    QProgressBar *_progress;
    bool _textsShown = false;
    // The size class the texts were last sized for: the splash may be laid
    // out before it is placed in the program's window.
    std::optional<bool> _sizedForDesktop;
};
