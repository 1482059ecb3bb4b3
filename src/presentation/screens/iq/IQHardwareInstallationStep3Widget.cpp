/*
 * Builds the form from one table of questions, each with its JSON key, label and error text. The
 * constructor makes a radio button per entry, fills it from the record and adds a remarks box
 * below. StepAnswers holds the answers, and both missingAnswer() and body() address them through
 * answerKeys(), which is drawn from the same table. A question added to the table therefore
 * appears in the form, in the check and in the saved body.
 */
#include "presentation/screens/iq/IQHardwareInstallationStep3Widget.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/screens/common/RemarksBox.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/TrLabel.h"
#include "servicelayer/steps/StepRules.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace iqstep3 {

constexpr int remarksMaxLines = 12;
constexpr int remarksMinHeight = 100;
constexpr int remarksMaxHeight = 700;

// The key serves three ends: it finds the stored answer in the record, names the field in
// StepAnswers and is written to the body. Renaming one would leave answers already stored under
// the old key unread.
struct Question {
    const char *key;
    const char *label;
    const char *error;
};

// In form order: three rows of two.
const Question questions[] = {
    {"balanceInstallation", "iq.LBLIsInstallationBalancePerInstallations",
     "iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions"},
    {"cableConnected", "iq.LBLIsThePowerCableConnectedEquipment",
     "iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment"},
    {"powerConnection", "iq.LBLIsConnectionPowerSupplyEstablished",
     "iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished"},
    {"peripheralsConnection", "iq.LBLIsConnectionPeripheralsSupplyEstablished",
     "iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment"},
    {"equipmentLevel", "iq.LBLIsTheEquipmentLevel", "iq.LBLPleaseProvideInputForIsTheEquipmentLevel"},
    {"warmUpTime", "iq.LBLIsCompiledWithWarmupTimePerInstallations",
     "iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations"},
};

} // namespace iqstep3

const QStringList &IQHardwareInstallationStep3Widget::answerKeys()
{
    // Built on the first call and then shared, so returning a reference is sound. It keeps the
    // table's order, on which the order of the check depends.
    static const QStringList keys = [] {
        QStringList list;
        for (const iqstep3::Question &q : iqstep3::questions)
            list << QString::fromLatin1(q.key);
        return list;
    }();
    return keys;
}

IQHardwareInstallationStep3Widget::IQHardwareInstallationStep3Widget(StepView *view)
    : StepForm(view), _answers(view)
{
    const Json &record = view->record();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 10, 10);
    column->setSpacing(12);
    auto *title = new TrLabel("iq.LBLSubtitlesystemcomponents", subtitleStyle, this);
    title->setWordWrap(true);
    column->addWidget(title);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(12);
    column->addLayout(grid);
    int index = 0;
    for (const iqstep3::Question &q : iqstep3::questions) {
        // A change is recorded as it stands, without a check of the form.
        TulvoRadioButton *radio = _answers.add(this, QString::fromLatin1(q.key), StepRules::fieldText(record, q.key),
                                               {.label = q.label, .missing = q.error},
                                               {.check = [] { return true; }});
        // Two per row, left to right: index 3 lands in row 1, column 1, and index 4 starts row 2
        // at column 0. An odd number of questions would leave the last cell empty.
        grid->addWidget(radio, index / 2, index % 2, Qt::AlignTop);
        ++index;
    }

    _remarks = makeRemarksBox(view, this, {.key = QStringLiteral("hardwareRemarks"),
                                           .maxLines = iqstep3::remarksMaxLines,
                                           .minHeight = iqstep3::remarksMinHeight,
                                           .maxHeight = iqstep3::remarksMaxHeight,
                                           // A change is recorded as it stands, without a check of the form.
                                           .check = [] { return true; }});
    column->addWidget(_remarks);
    column->addStretch(1);
}

QWidget *IQHardwareInstallationStep3Widget::missingAnswer()
{
    // The remarks are not among the keys, so leaving them empty is not reported here.
    return _answers.showMissing(answerKeys());
}

Json IQHardwareInstallationStep3Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    // Writes under the same keys the constructor reads, so a saved step opens with its answers.
    _answers.writeTo(body, answerKeys());
    body["hardwareRemarks"] = values.remark(_remarks->text()).toStdString();
    return body;
}
