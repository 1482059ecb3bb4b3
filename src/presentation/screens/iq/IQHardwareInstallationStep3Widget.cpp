#include "presentation/screens/iq/IQHardwareInstallationStep3Widget.h"

#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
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
    static const QStringList keys = [] {
        QStringList list;
        for (const iqstep3::Question &q : iqstep3::questions)
            list << QString::fromLatin1(q.key);
        return list;
    }();
    return keys;
}

IQHardwareInstallationStep3Widget::IQHardwareInstallationStep3Widget(StepView *view) : StepForm(view)
{
    const Json &record = view->record();
    for (const QString &key : answerKeys())
        _answers.insert(key, StepRules::fieldText(record, key));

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
        grid->addWidget(makeAnswer(QString::fromLatin1(q.key), q.label, q.error), index / 2, index % 2, Qt::AlignTop);
        ++index;
    }

    const bool readOnly = view->isReadOnly();
    _remarks = new TulvoFormTextBox({.labelText = "iq.LBLRemarks",
                                     .hintText = "iq.LBLEnterTheRemarks",
                                     .initialValue = StepRules::fieldText(record, "hardwareRemarks"),
                                     .maxLines = readOnly ? std::nullopt
                                                          : std::optional<int>(iqstep3::remarksMaxLines),
                                     .isReadOnly = readOnly,
                                     .maxWidth = QWIDGETSIZE_MAX,
                                     .minHeight = iqstep3::remarksMinHeight,
                                     .maxHeight = iqstep3::remarksMaxHeight},
                                    this);
    _remarks->setObjectName(QStringLiteral("hardwareRemarks"));
    column->addWidget(_remarks);
    // A change is recorded as it stands, without a check of the form.
    view->bindEditField(_remarks, {.key = QStringLiteral("hardwareRemarks"),
                                   .newValue = [this] { return _remarks->text(); },
                                   .check = [] { return true; }});
    column->addStretch(1);
}

TulvoRadioButton *IQHardwareInstallationStep3Widget::makeAnswer(const QString &key, const char *label,
                                                                const char *error)
{
    auto *radio = new TulvoRadioButton({.optionSet = 0,
                                        .value = _answers.value(key),
                                        .onChanged = [this, key](int, const QString &text) { answer(key, text); },
                                        .labelText = label,
                                        .isMandatory = true,
                                        .errorText = error,
                                        .isReadOnly = view()->isReadOnly()},
                                       this);
    radio->setObjectName(key);
    _answerFields.insert(key, radio);
    view()->bindEditField(radio, {.key = key,
                                  .newValue = [this, key] { return _answers.value(key); },
                                  .check = [] { return true; }});
    return radio;
}

// A question's error stays until the next save and next looks again.
void IQHardwareInstallationStep3Widget::answer(const QString &key, const QString &text)
{
    if (!_answerFields.contains(key))
        return;
    _answers[key] = text;
    _answerFields.value(key)->setValue(text);
}

QWidget *IQHardwareInstallationStep3Widget::missingAnswer()
{
    QWidget *first = nullptr;
    for (const QString &key : answerKeys()) {
        const bool missing = _answers.value(key).isEmpty();
        _answerFields.value(key)->setShowError(missing);
        if (missing && !first)
            first = _answerFields.value(key);
    }
    return first;
}

Json IQHardwareInstallationStep3Widget::body(const StepBodyValues &values)
{
    Json body = Json::object();
    for (const QString &key : answerKeys())
        body[key.toStdString()] = _answers.value(key).toStdString();
    body["hardwareRemarks"] = values.remark(_remarks->text()).toStdString();
    return body;
}
