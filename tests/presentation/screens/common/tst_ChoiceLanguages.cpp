#include "domain/model/common/DateTimeHelper.h"
#include "presentation/DalmiTulvo.h"
#include "presentation/form-controls/TulvoCheckBox.h"
#include "presentation/form-controls/TulvoDropDownSelection.h"
#include "presentation/form-controls/TulvoFormTextBox.h"
#include "presentation/form-controls/TulvoRadioButton.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/routes/StepRegistry.h"
#include "presentation/screens/common/StepForm.h"
#include "presentation/screens/common/StepView.h"
#include "presentation/screens/dq/DQBalanceWeighingSystemStep2Widget.h"
#include "presentation/screens/dq/DQDocumentationStep3Widget.h"
#include "presentation/screens/dq/DQServicePerformanceStep4Widget.h"
#include "presentation/screens/iq/IQAssessmentOfDeviationStep9Widget.h"
#include "presentation/screens/iq/IQEquipmentSettingsStep4Widget.h"
#include "presentation/screens/iq/IQFinalReportStep10Widget.h"
#include "presentation/screens/iq/IQHardwareInstallationStep3Widget.h"
#include "presentation/screens/iq/IQInitialCleaningStep5Widget.h"
#include "presentation/screens/iq/IQPlaceOfInstallationStep2Widget.h"
#include "presentation/screens/iq/IQVisualCheckStep1Widget.h"
#include "presentation/screens/mq/MQMaintenanceFrequencyStep2Widget.h"
#include "presentation/screens/mq/MQMaintenanceProtocolStep3Widget.h"
#include "presentation/screens/mq/MQServiceProviderStep1Widget.h"
#include "presentation/screens/oq/OQAdjustmentStep2Widget.h"
#include "presentation/screens/oq/OQAssessmentOfDeviationsStep8Widget.h"
#include "presentation/screens/oq/OQFinalReportStep9Widget.h"
#include "presentation/screens/oq/OQTestBasicFunctionStep1Widget.h"
#include "presentation/screens/pq/PQBasicFunctionsStep1Widget.h"
#include "presentation/screens/qr/QREquipmentQualificationStep1Widget.h"
#include "presentation/screens/rc/RCRoutineChecksByUserStep1Widget.h"
#include "presentation/screens/rq/RQFinalDecommissioningStep2Widget.h"
#include "presentation/screens/rq/RQProtocolsoffailuresandrepairStep1Widget.h"
#include "presentation/session/UserTokenTimer.h"
#include "presentation/startup/Localisation.h"

#include "support/AwaitTask.h"
#include "support/ProgramUnderTest.h"
#include "support/TestMain.h"

#include <QtTest>
#include <memory>

// Every choice of every qualification's step form, saved in one language and
// opened with the program in another, is shown as its option and sent again
// as it was stored: the form must look and save exactly as it does for the
// same answers saved in the program's own language.
namespace choicelanguages {

template <class Form>
StepForm *createForm(StepView *view)
{
    if constexpr (requires { typename Form::Prepared; })
        return new Form(view, typename Form::Prepared{});
    else
        return new Form(view);
}

// Answers a step's own radio groups do not show at its top level: lists of
// check boxes, boxes, drop-downs and the rows of a list (in one language).
using Answers = Json (*)(const QString &locale);

struct ChoiceCase {
    const char *code;
    int step;
    StepForm *(*create)(StepView *);
    Answers answers = nullptr;
    // The radio groups answer inside the rows of `answers` (not at the step's top level).
    bool groupsInRows = false;
    // The step record's key under which the form's answers sit (none: at its top level).
    const char *nestedUnder = nullptr;
};

std::string stdTextIn(const ChoiceOption &option, const QString &locale)
{
    return option.textIn(locale).toStdString();
}

Json balanceAnswers(const QString &l)
{
    const ChoiceOption both =
        ChoiceOption::joined({QStringLiteral("dq.LBLAsperusp"), QStringLiteral("dq.LBLAsperdakks")}, " and ");
    return {{"unit", Json::array({stdTextIn("dq.LBLmg", l), stdTextIn("dq.LBLg", l)})},
            {"calibratingMethods", Json::array({stdTextIn("dq.LBLUsingInternalWeights", l)})},
            {"techFeatures", Json::array({stdTextIn("dq.LBLIoniser", l)})},
            {"applications", Json::array({"Own application", stdTextIn("dq.LBLCounting", l)})},
            {"deviceRange", Json::array({stdTextIn("LogBook.LBLMultirangedevice", l)})},
            {"electricalProtectionClass", Json::array({"II"})},
            {"minSampleWeight", stdTextIn(both, l)},
            {"netInitialWeight", "20 mg"},
            {"tareWeight", "5 g"},
            {"requiredAccuracy", "0.1 %"},
            {"verifiability", stdTextIn("LBLYes", l)},
            {"dqVerified", stdTextIn("LBLNo", l)},
            {"winshield", stdTextIn("LBLYes", l)},
            {"automaticWinshield", stdTextIn("dq.LBLAutomatic", l)},
            {"manualWinshield", ""}};
}

Json documentAnswers(const QString &l)
{
    return {{"dqDocuments", Json::array({stdTextIn("dq.LBLCEmarking", l), stdTextIn("LBLMinimuminitialweight", l)})}};
}

Json serviceAnswers(const QString &l)
{
    return {{"dqServices", Json::array({stdTextIn("dq.LBLEquipmentQualification", l)})}};
}

// Two deviations: one eliminated by the customer, one not eliminated.
Json deviationAnswers(const QString &l)
{
    const auto row = [&l](const char *number, const char *type, const char *eliminated, const char *resolvedBy) {
        return Json{{"deviationNo", number},
                    {"description", "Found while testing"},
                    {"deviationType", stdTextIn(type, l)},
                    {"impactOfDeviation", "Small"},
                    {"assessmentOfDeviation", "Acceptable"},
                    {"descriptionOfMeasureOfElimination", "Adjusted"},
                    {"remarks", "None"},
                    {"isDeviationEliminated", stdTextIn(eliminated, l)},
                    {"resolvedBy", resolvedBy ? stdTextIn(resolvedBy, l) : std::string()},
                    {"isCustomerConfirmed", false}};
    };
    return {{"deviations", Json::array({row("D-1", "iq.LBLMajor", "LBLYes", "LBLCustomer"),
                                        row("D-2", "iq.LBLMinor", "LBLNo", nullptr)})}};
}

const std::vector<ChoiceCase> &cases()
{
    static const std::vector<ChoiceCase> all{
        {"DQ", 2, &createForm<DQBalanceWeighingSystemStep2Widget>, &balanceAnswers},
        {"DQ", 3, &createForm<DQDocumentationStep3Widget>, &documentAnswers},
        {"DQ", 4, &createForm<DQServicePerformanceStep4Widget>, &serviceAnswers},
        {"IQ", 1, &createForm<IQVisualCheckStep1Widget>},
        {"IQ", 2, &createForm<IQPlaceOfInstallationStep2Widget>},
        {"IQ", 3, &createForm<IQHardwareInstallationStep3Widget>},
        {"IQ", 4, &createForm<IQEquipmentSettingsStep4Widget>},
        {"IQ", 5, &createForm<IQInitialCleaningStep5Widget>},
        {"IQ", 9, &createForm<IQAssessmentOfDeviationStep9Widget>, &deviationAnswers, true},
        {"IQ", 10, &createForm<IQFinalReportStep10Widget>},
        {"OQ", 1, &createForm<OQTestBasicFunctionStep1Widget>},
        {"OQ", 2, &createForm<OQAdjustmentStep2Widget>},
        {"OQ", 8, &createForm<OQAssessmentOfDeviationsStep8Widget>, &deviationAnswers, true},
        {"OQ", 9, &createForm<OQFinalReportStep9Widget>},
        {"PQ", 1, &createForm<PQBasicFunctionsStep1Widget>},
        {"RC", 1, &createForm<RCRoutineChecksByUserStep1Widget>},
        {"QR", 1, &createForm<QREquipmentQualificationStep1Widget>},
        {"MQ", 1, &createForm<MQServiceProviderStep1Widget>},
        {"MQ", 2, &createForm<MQMaintenanceFrequencyStep2Widget>},
        {"RQ", 1, &createForm<RQProtocolsoffailuresandrepairStep1Widget>, nullptr, false, "faultDetection"},
        {"RQ", 2, &createForm<RQFinalDecommissioningStep2Widget>},
        {"MQ", 3, &createForm<MQMaintenanceProtocolStep3Widget>, nullptr, false, "maintenanceLog"},
    };
    return all;
}

const StepDescription *stepOf(const ChoiceCase &c)
{
    for (const RegisteredQualification &registered : registeredQualifications())
        if (registered.qualification->code == QLatin1String(c.code))
            for (const StepDescription *step : registered.steps)
                if (step->number == c.step)
                    return step;
    return nullptr;
}

// The option each set's groups answer: the ones that bring more of the form
// with them (Yes, with reservations, a custom interval) where a set has one.
int chosenOption(int optionSet)
{
    static const int chosen[] = {0, 1, 2, 3, 2, 1, 1, 0, 1, 1};
    return optionSet >= 0 && optionSet < 10 ? chosen[optionSet] : 0;
}

QString selectedOption(const TulvoRadioButton *group)
{
    const QList<LabeledRadio *> options = group->field()->options();
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isSelected())
            return QString::number(i);
    return QStringLiteral("none");
}

// What the form shows of its named parts: shown or hidden, the option, box
// or text each shows.
QStringList shownState(QWidget *form)
{
    QStringList lines;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || qobject_cast<LabeledRadio *>(w))
            continue;
        QString line = QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(w->metaObject()->className()),
                                                        w->objectName(),
                                                        w->isVisibleTo(form) ? "shown" : "hidden");
        if (auto *group = qobject_cast<TulvoRadioButton *>(w))
            line += QStringLiteral(" option ") + selectedOption(group);
        else if (auto *box = qobject_cast<TulvoCheckBox *>(w))
            line += box->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" unticked");
        else if (auto *dropDown = qobject_cast<TulvoDropDownSelection *>(w))
            line += QStringLiteral(" \"%1\"").arg(dropDown->textBox()->text());
        else if (auto *text = qobject_cast<TulvoFormTextBox *>(w))
            line += QStringLiteral(" \"%1\"").arg(text->text());
        lines << line;
    }
    return lines;
}

// What the body sends of a value (objects key by key, lists item by item):
// where the answers of the program's own language are sent back as stored,
// the other language's are sent as they are stored too; anything else is
// sent as for the own language.
void checkSent(const Json &sent, const Json &sentOwn, const Json &stored, const Json &storedOwn,
               const std::string &path)
{
    if (sent.is_object() && sentOwn.is_object()) {
        for (const auto &[key, value] : sent.items()) {
            const auto member = [&key](const Json &j) { return j.is_object() && j.contains(key) ? j[key] : Json(); };
            checkSent(value, member(sentOwn), member(stored), member(storedOwn), path + "." + key);
        }
        return;
    }
    if (sent.is_array() && sentOwn.is_array() && sent.size() == sentOwn.size()) {
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const auto item = [i](const Json &j) { return j.is_array() && i < j.size() ? j[i] : Json(); };
            checkSent(sent[i], sentOwn[i], item(stored), item(storedOwn), path + "[" + std::to_string(i) + "]");
        }
        return;
    }
    const bool keptAsStored = !storedOwn.is_null() && sentOwn == storedOwn;
    const Json &expected = keptAsStored ? stored : sentOwn;
    QVERIFY2(sent == expected, (path + ": sent " + sent.dump() + " in place of " + expected.dump()).c_str());
}

} // namespace choicelanguages

using namespace choicelanguages;

class tst_ChoiceLanguages : public QObject {
    Q_OBJECT

    ProgramUnderTest _program;

    struct Opened {
        std::unique_ptr<StepView> view;
        StepForm *form = nullptr;
    };

    static Opened open(const StepDescription &step, const ChoiceCase &c, const Json &record)
    {
        Opened opened;
        opened.view = std::make_unique<StepView>(
            step,
            StepViewInput{.logBookID = QStringLiteral("3"),
                          .route = {.qualificationID = 5, .stepNo = c.step},
                          .userID = QStringLiteral("1"),
                          // Saved data: the step record within its qualification's record.
                          .load = {.stepRecord = record,
                                   .isReadOnly = false,
                                   .qualificationRecord = Json{{step.stepKey().toStdString(), record}},
                                   .status = 1}},
            c.create);
        opened.view->resize(1400, 900);
        opened.form = opened.view->form();
        return opened;
    }

    // The step's answers in one language: the case's own, every radio
    // group's chosen option and a text in every text field (a control's name
    // is its key in the step record).
    static Json answersIn(const ChoiceCase &c, const QList<TulvoRadioButton *> &groups, const QStringList &texts,
                          const QString &locale)
    {
        Json record = c.answers ? c.answers(locale) : Json::object();
        Json &answers = c.nestedUnder ? record[c.nestedUnder] : record;
        if (!answers.is_object())
            answers = Json::object();
        for (const QString &key : texts)
            if (!answers.contains(key.toStdString()))
                answers[key.toStdString()] = "Noted in " + key.toStdString();
        for (const TulvoRadioButton *group : groups) {
            const QList<ChoiceOption> options = RadioFieldWithLabel::choiceOptions(group->optionSet());
            answers[group->objectName().toStdString()] =
                stdTextIn(options.value(chosenOption(group->optionSet())), locale);
        }
        return record;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(_program.start());
        QVERIFY(_program.logIn());
        ProgramUnderTest::store(QStringLiteral("language"), QStringLiteral("en"));
        ProgramUnderTest::store(QStringLiteral("isOffline"), QStringLiteral("false"));
        // Both forms of a row stamp their bodies with the same time.
        DateTimeHelper::setClockForTesting([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
    }

    void cleanupTestCase()
    {
        DateTimeHelper::setClockForTesting({});
        Localisation::instance().setLocale(QStringLiteral("en"));
        UserTokenTimer::stopCurrent();
        _program.stopProgram();
    }

    void savedInAnotherLanguage_data()
    {
        QTest::addColumn<int>("choiceCase");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("program");
        // Each step saved in each language, opened in another: every language
        // saved once and shown once, in turns that differ from step to step.
        const QStringList &locales = Localisation::supportedLocales();
        for (int c = 0; c < int(cases().size()); ++c)
            for (int s = 0; s < locales.size(); ++s) {
                const QString &saved = locales[s];
                const QString &program = locales[(s + 1 + c % (locales.size() - 1)) % locales.size()];
                QTest::addRow("%s%d saved in %s, program in %s", cases()[c].code, cases()[c].step,
                              qPrintable(saved), qPrintable(program))
                    << c << saved << program;
            }
    }

    void savedInAnotherLanguage()
    {
        QFETCH(int, choiceCase);
        QFETCH(QString, saved);
        QFETCH(QString, program);
        const ChoiceCase &c = cases()[choiceCase];
        const StepDescription *step = stepOf(c);
        QVERIFY(step);
        Localisation::instance().setLocale(program);

        // The step's radio groups and text fields, as the form on its bare answers shows them.
        Opened bare = open(*step, c, c.answers ? c.answers(program) : Json::object());
        QVERIFY(bare.form);
        QList<TulvoRadioButton *> groups;
        if (!c.groupsInRows)
            for (TulvoRadioButton *group : bare.form->findChildren<TulvoRadioButton *>())
                if (!group->objectName().isEmpty())
                    groups << group;
        QStringList texts;
        for (const TulvoFormTextBox *box : bare.form->findChildren<TulvoFormTextBox *>())
            if (!box->objectName().isEmpty() && !box->objectName().contains(QLatin1String("date"), Qt::CaseInsensitive)
                && !qobject_cast<TulvoDropDownSelection *>(box->parentWidget()))
                texts << box->objectName();

        const Json own = answersIn(c, groups, texts, program);
        const Json other = answersIn(c, groups, texts, saved);
        QVERIFY(own != other);
        Opened expected = open(*step, c, own);
        Opened shown = open(*step, c, other);
        QVERIFY(expected.form && shown.form);

        // Shown as its own language's answers would be: every option selected.
        const QStringList state = shownState(shown.form);
        QCOMPARE(state, shownState(expected.form));
        for (const TulvoRadioButton *group : groups)
            if (group->isVisibleTo(bare.form))
                QVERIFY2(selectedOption(shown.form->findChild<TulvoRadioButton *>(group->objectName())) != "none",
                         qPrintable(group->objectName()));

        // Saved again untouched: each answer as it was stored, the rest as for the own language.
        const std::optional<Json> sentOwn = awaitTask(expected.view->buildBody(false));
        const std::optional<Json> sent = awaitTask(shown.view->buildBody(false));
        QVERIFY(sentOwn && sent);
        checkSent(*sent, *sentOwn, other, own, c.code);
    }
};

TULVO_TEST_MAIN(tst_ChoiceLanguages)
#include "tst_ChoiceLanguages.moc"
