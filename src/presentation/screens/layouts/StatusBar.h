#pragma once

#include "presentation/startup/TulvoLabel.h"
#include "presentation/startup/TulvoWidget.h"

class LayoutProvider;
class TrLabel;

// The internet icon: green while the internet can be reached, red otherwise.
class InternetIcon : public TulvoLabel {
    Q_OBJECT
public:
    explicit InternetIcon(QWidget *parent = nullptr);
    void setAvailable(bool available, int pixelSize);
    bool isAvailable() const { return _available; }

private:
    bool _available = false;
};

// "Build version  <build>" and the credits link that opens the configured
// "quorbitaneurl"; the link does nothing while the loader is shown.
class BuildCredits : public TulvoWidget {
    Q_OBJECT
public:
    explicit BuildCredits(QWidget *parent = nullptr);
    QLabel *buildLabel() const { return _build; }
    QLabel *creditsLink() const { return _credits; }
    void setPixelSize(int size);

    // "Login.LBLBuildversion", two blanks and the configured "buildnumber".
    static QString buildText();

protected:
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *_build;
    QLabel *_credits;
    int _pixelSize = 12;
};

// The home layout's status bar: online or offline at the left; the internet
// state (online only), the build and the credits at the right.
class StatusBar : public TulvoWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget *parent = nullptr);

    InternetIcon *internetIcon() const { return _internet; }
    QLabel *modeLabel() const { return _modeText; }
    bool showsOffline() const { return _offline; }

protected:
    void retranslate() override;
    void restyle() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    LayoutProvider *_layout;
    bool _offline = false;
    // What the dot shows (0: not drawn yet).
    int _dotSize = 0;
    QRgb _dotColor = 0;
    QLabel *_dot;
    QLabel *_modeText;
    InternetIcon *_internet;
    BuildCredits *_credits;
};
