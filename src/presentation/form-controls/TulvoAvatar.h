#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QPainter;

// The round badge with a user's short sign (visa).
class TulvoAvatar : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString text;
        std::optional<int> fontSize;
        int width = 45;
        int height = 45;
    };
    explicit TulvoAvatar(Params params, QWidget *parent = nullptr);
    const QString &text() const { return _params.text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Params _params;
};

// The round flag of a language, with a soft shadow unless hidden.
class TulvoFlagCircleAvatar : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString assetPath; // an SVG
        bool hideShadow = false;
        int diameter = 24;
    };
    explicit TulvoFlagCircleAvatar(Params params, QWidget *parent = nullptr);
    void setAssetPath(const QString &path);
    const QString &assetPath() const { return _params.assetPath; }
    // The flag picture clipped to the circle in `circle` (no shadow); the
    // data grid draws its flag cells with it.
    static void paintFlag(QPainter *painter, const QRectF &circle, const QString &assetPath);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Params _params;
};
