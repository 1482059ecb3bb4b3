#pragma once

// Fixtures of the deviation steps' tests: strokes on a signature pad, the
// rows a deviations step records, and the deviation list's dialog (add a
// row, open one, press Done).

#include "domain/model/common/Json.h"
#include "presentation/dialogs/TulvoDialogbox.h"
#include "presentation/form-controls/Signaturepad.h"
#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/screens/common/StepEntryDialog.h"
#include "presentation/screens/common/StepEntryList.h"
#include "TryWait.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QtTest>
#include <optional>

inline void sendMouse(QWidget *w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A stroke on a signature pad, as a hand draws it; the path differs per shape.
inline void drawOn(QWidget *pad, int shape = 0)
{
    const QList<QPointF> path{{20.0 + shape * 10, 20}, {120, 90.0 - shape * 20}, {300, 40.0 + shape * 30}};
    sendMouse(pad, QEvent::MouseButtonPress, path.first(), Qt::LeftButton, Qt::LeftButton);
    for (qsizetype i = 1; i < path.size(); ++i)
        sendMouse(pad, QEvent::MouseMove, path[i], Qt::NoButton, Qt::LeftButton);
    sendMouse(pad, QEvent::MouseButtonRelease, path.last(), Qt::LeftButton, Qt::NoButton);
}

// A stored signature: a stroke on a pad of the dialog's size.
inline QString storedSignature(int shape)
{
    Signaturepad pad;
    pad.resize(580, 168);
    pad.show();
    drawOn(&pad, shape);
    return pad.signatureText();
}

// A deviation row as a saved deviations step holds it.
inline Json deviationRow(const QString &number, const QString &description, qint64 id, const QString &signature)
{
    return {{"deviationNo", number.toStdString()},
            {"description", description.toStdString()},
            {"deviationSignature", signature.toStdString()},
            {"deviationPageNo", "p. 4"},
            {"deviationID", id},
            {"isDefault", false}};
}

// The `count` rows a qualification's deviations step recorded, to be
// assessed: "<code>_DA_<i>_2026", "Deviation <i>", on the given page.
inline Json recordedDeviations(const QString &code, int count, const char *page)
{
    Json rows = Json::array();
    for (int i = 1; i <= count; ++i)
        rows.push_back({{"deviationNo", QStringLiteral("%1_DA_%2_2026").arg(code).arg(i).toStdString()},
                        {"description", QStringLiteral("Deviation %1").arg(i).toStdString()},
                        {"deviationSignature", "iVBORw0KGgo="},
                        {"deviationID", 0},
                        {"deviationPageNo", page}});
    return rows;
}

// Opens the dialog of a deviations step's list (a new row, or row i to
// edit) and waits until it is shown and its pad laid out; null when it does
// not open or is not shown in time.
template <class Form>
StepEntryDialog *openDeviationDialog(Form *form, StepEntryList::Mode mode, std::optional<int> row = std::nullopt)
{
    if (mode == StepEntryList::Mode::Add)
        QTest::mouseClick(form->deviationList()->addButton()->iconButton(), Qt::LeftButton);
    else
        form->deviationList()->openDialog(mode, row);
    StepEntryDialog *dialog = form->deviationList()->dialog();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    if (Signaturepad *pad = form->editor()->pad()) {
        if (!TestWait::waitFor([pad] { return pad->width() > 100; }))
            return nullptr;
    }
    return dialog;
}

inline void pressDone(StepEntryDialog *dialog)
{
    QTest::mouseClick(dialog->box()->doneButton()->textButton(), Qt::LeftButton);
}

// Adds a signed deviation through the dialog.
template <class Form>
void addDeviation(Form *form, const QString &description, const QString &page)
{
    StepEntryDialog *dialog = openDeviationDialog(form, StepEntryList::Mode::Add);
    QVERIFY(dialog);
    form->editor()->descriptionField()->setText(description);
    form->editor()->pageField()->setText(page);
    QVERIFY(form->editor()->pad());
    drawOn(form->editor()->pad());
    pressDone(dialog);
    QTRY_VERIFY(!form->deviationList()->dialog());
}

// The numbers of the list's rows, in order.
template <class Form>
QStringList deviationNumbers(const Form *form)
{
    QStringList list;
    for (const auto &row : form->deviations())
        list << row.deviationNo.value_or(QString());
    return list;
}
