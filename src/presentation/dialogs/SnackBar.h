#pragma once

#include "servicelayer/components/Errorlog.h"

#include <QFrame>
#include <QPointer>
#include <QString>

class QLabel;
class QTimer;

// A floating five-second message at the bottom of the program's window with a
// close icon: green-bordered for success, red-bordered for errors. A new
// message replaces the one shown.
class SnackBar : public QFrame {
    Q_OBJECT
public:
    enum class Kind { Success, Error };

    SnackBar(Kind kind, const QString &text, bool isBiggerContent, QWidget *window);

    Kind kind() const { return _kind; }
    QString text() const;
    QColor messageColor() const;

    // Keeps the message off the field it speaks of (a refused save's first
    // failing field), also while the page scrolls.
    void keepClearOf(QWidget *field);

    // The snack bar currently shown in the window of the context, if any.
    static SnackBar *current(const QWidget *context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    Kind _kind;
    bool _isBiggerContent;
    QLabel *_text;
    QTimer *_timer;
    QPointer<QWidget> _field;
};

// Show a message in the context's window; each returns the snack bar shown.
SnackBar *successSnackBar(QWidget *context, const QString &successtext = QString());
SnackBar *errorSnackBar(QWidget *context, const QString &errorText = QString(), bool isBiggerContent = false);
// The error log's message: a communication error or the internal-error text.
SnackBar *errorlogSnackBar(QWidget *context, bool isCommunicationError);
// The error log's message for a failure told in words of its own (a full
// disk, an untrusted server certificate, a report that is not a PDF).
SnackBar *failureSnackBar(QWidget *context, Errorlog::FailureKind kind);
// A saved file that no program could open: where it was saved.
SnackBar *savedFileNotice(QWidget *context, const QString &absolutePath);
