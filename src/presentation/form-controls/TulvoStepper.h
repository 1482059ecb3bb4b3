#pragma once

#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoWidget.h"

#include <QFont>
#include <QList>
#include <QStringList>
#include <QPointer>
#include <functional>

class QVariantAnimation;
class TulvoStepEntry;
class QVBoxLayout;

// The states a step can be in. The qualification steppers use complete for
// finished steps, editing for the current step and disabled for steps ahead;
// the progress column uses error for a skipped or not performed qualification.
enum class TulvoStepState { editing, complete, disabled, error };

enum class TulvoStepperType { horizontal, vertical };

// One step of a TulvoStepper.
struct TulvoStep {
    TrText title;               // a localisation key, or TrText::plain(text)
    // Only the first step's content is ever shown, and only in the vertical
    // form; the stepper takes ownership of it.
    QWidget *content = nullptr;
    TulvoStepState state = TulvoStepState::disabled;
    bool isActive = false;      // the step whose screen is open
};

// The workflow stepper: a sequence of steps, each with a state, that reports
// taps on the steps that accept them.
//
// Horizontal form (the progress line at the top of every step screen): a row
// of small dots joined by lines; the active step shows its title, in bold,
// every other step reads "Step <position>" and shows stepTooltips[i] on hover
// unless it is disabled. Editing, complete and error steps accept taps.
//
// Vertical form (the qualification-progress column): one entry per step
// with a circle of 28 holding the stage's glyph (the tick when complete) and
// the title; the active entry has a white background. Under the first step
// its content is shown while it is the current step and showFirstStepContent
// is set. Editing and complete steps accept taps; a tap first scrolls the
// entry into view (200 ms) inside the nearest scroll area, then reports.
//
//   auto *stepper = new TulvoStepper({.steps = steps,
//                                     .type = TulvoStepperType::horizontal,
//                                     .currentStep = stepNo - 1,
//                                     .stepTooltips = titles,
//                                     .onStepTapped = [](const TulvoStep &, int i) { ... }});
//   stepper->setSteps(newSteps);   // a changed look: same number of steps
//
// Taps are also reported by the signal stepTapped(index). Steps that do not
// accept taps cannot take the keyboard focus; a focused step is tapped with
// Space or Enter.
class TulvoStepper : public TulvoWidget {
    Q_OBJECT
public:
    using StepTapped = std::function<void(const TulvoStep &step, int index)>;

    struct Params {
        QList<TulvoStep> steps;    // the number of steps is fixed for the control's life
        TulvoStepperType type = TulvoStepperType::horizontal;
        int currentStep = 0;       // vertical form: the step whose body shows
        QList<TrText> stepTooltips; // horizontal form: tooltip of step i
        bool showFirstStepContent = false;
        StepTapped onStepTapped;   // none: taps do nothing
    };

    explicit TulvoStepper(Params params, QWidget *parent = nullptr);
    ~TulvoStepper() override;

    // New parameters from the parent. setSteps keeps the number of steps;
    // a list of another length is refused (logged) and nothing changes.
    void setSteps(QList<TulvoStep> steps);
    void setCurrentStep(int currentStep);
    void setShowFirstStepContent(bool show);
    void setStepTooltips(QList<TrText> tooltips);
    void setOnStepTapped(StepTapped onStepTapped);

    const QList<TulvoStep> &steps() const { return _params.steps; }
    TulvoStepperType type() const { return _params.type; }
    int currentStep() const { return _params.currentStep; }

    // Which states accept taps in a form.
    static bool isTappable(TulvoStepperType type, TulvoStepState state);
    // The look of a state (in a row, the active step's title is bold whatever
    // its state).
    static QColor titleColor(TulvoStepState state);
    static int titleWeight(TulvoStepState state);
    // Glyph of the vertical circle for the step at a position (not complete).
    static int positionGlyph(int index);

    // A vertical step's title laid out in a room: broken only where the
    // language allows (between words, at a soft hyphen, which then shows as a
    // hyphen), in a smaller font before a word would leave the room (down to
    // minTitlePixelSize), and cut with an ellipsis only when even that does
    // not fit (cut then says so).
    struct TitleLines {
        QFont font;
        QStringList lines;
        bool cut = false;
    };
    static constexpr int minTitlePixelSize = 9;
    static TitleLines layoutTitle(const QString &title, QFont font, int width, int maxLines);
    // The layout of step i's title in its entry as drawn: in the vertical
    // form up to two lines, in the horizontal form one line, which ends in
    // an ellipsis where the title does not fit (cut then says so).
    TitleLines shownTitle(int index) const;

    // The tappable entry of step i (dot or circle with the title).
    QWidget *stepEntry(int index) const;
    // The title as shown for step i.
    QString titleText(int index) const;
    // The body under the first step (holds its content), vertical form only.
    QWidget *firstStepBody() const { return _body; }
    bool isFirstStepContentShown() const;

signals:
    void stepTapped(int index);

protected:
    void retranslate() override;
    void restyle() override;

private:
    friend class TulvoStepEntry;
    void buildHorizontal();
    void buildVertical();
    void refresh();
    void updateBody(bool animate);
    void tap(int index);
    void report(int index);
    void adoptContent(QWidget *content);

    Params _params;
    QList<TulvoStepEntry *> _entries;
    QWidget *_body = nullptr;
    QPointer<QWidget> _content;
    QVariantAnimation *_bodyAnimation = nullptr;
    QVariantAnimation *_scrollAnimation = nullptr;
    QMetaObject::Connection _bodyFinished;
};
