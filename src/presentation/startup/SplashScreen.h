#pragma once

#include "presentation/startup/TulvoWidget.h"

#include <optional>

class QProgressBar;

// Shown while the start-up task runs: the product's logo and name, a running
// progress bar and the maker's credit.
class SplashScreen : public TulvoWidget {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget *parent = nullptr);
    QProgressBar *progressBar() const { return _progress; }

protected:
    void restyle() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QProgressBar *_progress;
    // The size class the texts were last sized for: the splash may be laid
    // out before it is placed in the program's window.
    std::optional<bool> _sizedForDesktop;
};
