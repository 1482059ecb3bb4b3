#pragma once

#include "domain/model/common/TulvoResponse.h"
#include "presentation/startup/TulvoWidget.h"

#include <QCoro/QCoroTask>
#include <optional>

class QLabel;
class TulvoButton;

// The start page of a logbook without design qualification: it explains the
// DQ and offers to get started (the DQ is created in progress and its first
// step opens) or to skip it (the DQ is created as not performed and the
// logbook moves on to the installation qualification). Online through the
// server, offline in the local store.
class CreateDQScreen : public TulvoWidget {
    Q_OBJECT
public:
    static constexpr qint64 getStarted = 1;
    static constexpr qint64 skipped = 0;

    explicit CreateDQScreen(QWidget *parent = nullptr);

    // Creates the DQ with the status (getStarted or skipped) and moves on.
    QCoro::Task<> _createDQ(QString logBookID, qint64 status);
    // The offline creation: the local store's answer, or nothing.
    QCoro::Task<std::optional<TulvoResponse>> _createDQOffline(QString logBookID, qint64 status);

    const QString &logBookID() const { return _logBookID; }
    TulvoButton *getStartedButton() const { return _getStarted; }
    QLabel *skipLink() const { return _skip; }

signals:
    // A creation ended (whatever its outcome).
    void createFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void restyle() override;
    void retranslate() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void readLogBookID();
    void fitText();

    QString _logBookID;
    QLabel *_text = nullptr;
    TulvoButton *_getStarted = nullptr;
    QLabel *_skip = nullptr;
};
