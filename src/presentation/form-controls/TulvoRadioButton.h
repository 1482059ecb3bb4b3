#pragma once

#include "presentation/form-controls/EditModeParams.h"
#include "presentation/localisation/ChoiceOption.h"
#include "presentation/startup/TrText.h"
#include "presentation/startup/TulvoLabel.h"
#include "presentation/startup/TulvoWidget.h"

#include <QColor>
#include <QStringList>
#include <functional>

class QBoxLayout;
class QLabel;
class TulvoLabelText;

// The message under a group: it asks for its preferred width (a share of the
// window) but takes less where the group has less, and then wraps to as many
// lines as it needs; it is never cut.
class WrappedErrorLine : public TulvoLabel {
    Q_OBJECT
public:
    using TulvoLabel::TulvoLabel;
    void setPreferredWidth(int width);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    int _preferred = 200;
};

// Receives the option's index in its set and the option's (translated) text.
using RadioChanged = std::function<void(int index, const QString &text)>;

// One round option: a ring of 2 in `color` around a dot of 8 (filled while
// the option is the group's selection), 10 of space, then the text (black,
// 12/14; 57 % of the window width when isWideLabel), which wraps between
// words where its room is narrower, the option growing in height: the user
// reads whole what they choose. The whole row is one tap area (none while
// isReadOnly); a tap on the text also shows it as a tooltip.
class LabeledRadio : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        QString optionText;
        int index = 0;
        bool isSelected = false;
        QColor color;
        RadioChanged onChanged;
        bool isReadOnly = false;
        bool isWideLabel = false;
    };

    explicit LabeledRadio(Params params, QWidget *parent = nullptr);

    void setSelected(bool isSelected, const QColor &color);
    void setReadOnly(bool isReadOnly);
    // The option's text in another language.
    void setOptionText(const QString &text);
    bool isSelected() const { return _params.isSelected; }
    const Params &params() const { return _params; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Where the text is drawn.
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void restyle() override;

private:
    void tap(bool onText);
    Params _params;
};

// The options of one option set, side by side in a wrap (20 between
// options, 10 between runs) or one under the other. The option texts follow
// the current language (a language change shows them anew). The selection shown always
// follows `value`: a tap reports the option through onChanged, and the caller
// shows it by calling setValue with the text it stores. The value selects the
// option whose text it is in any of the shipped languages (a record saved in
// another language shows its answer).
class RadioFieldWithLabel : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        int optionSet = 0;         // 0..9; any other shows no options
        QString value;             // the selected option's text (empty: none)
        RadioChanged onChanged;
        bool isReadOnly = false;
        bool isVertical = false;
        bool isWideLabel = false;
    };

    explicit RadioFieldWithLabel(Params params, QWidget *parent = nullptr);

    void setValue(const QString &value);
    void setReadOnly(bool isReadOnly);
    const QString &value() const { return _params.value; }

    // The options of a set as localisation keys (set 5 holds the literal
    // texts "50" and "60"); empty outside 0..9.
    static QStringList optionKeys(int optionSet);
    // The options of a set in the current language.
    static QStringList optionTexts(int optionSet);
    // The options of a set, to match stored answers of any language with.
    static QList<ChoiceOption> choiceOptions(int optionSet);
    // The index of the option the value names in the set (-1: none).
    static int optionIndex(int optionSet, const QString &value);

    // The option texts in the current language (the list chosen for optionSet).
    const QStringList &label() const { return _label; }
    QList<LabeledRadio *> options() const { return _options; }
    // The text of the option tapped last (not shown: the selection follows value).
    const QString &localSelection() const { return _localSelection; }

protected:
    void retranslate() override;

private:
    void refresh();
    void translateOptions();

    Params _params;
    QList<QStringList> _optionLists; // the ten sets, in the current language
    QStringList _label;
    QString _localSelection;
    QList<LabeledRadio *> _options;
};

// A labelled radio group: the field label with its star and edit-mode icons,
// the options of one of the ten fixed option sets, and an error line.
//
//   auto *group = new TulvoRadioButton({.optionSet = 0,
//                                       .value = step.isLevelled,
//                                       .onChanged = [&](int, const QString &text) {
//                                           step.isLevelled = text;
//                                           group->setValue(text);   // shows the choice
//                                       },
//                                       .labelText = "iq.LBLLevelled",
//                                       .isMandatory = true,
//                                       .errorText = "ERRSelectoption"});
//   group->setShowError(true);
//
// Option sets (index: options as localisation keys):
//   0 LBLYes, LBLNo, LBLNA            5 "50", "60" (literal texts)
//   1 LBLVerystable, LBLStable,       6 LBLQualificationofficer, LBLCustomer
//     LBLUnstable, LBLVeryunstable    7 LBLYes, LBLNo
//   2 LBLYes, LBLNo, LBLWithreservations
//   3 LBLDaily, LBLWeekly, LBLMonthly, pq.LBLCustom
//   4 mq.LBLMonthly, mq.LBLYearly, mq.LBLCustom, mq.LBLNotrequired
//   8 oq.LBLInternallyadjusted, oq.LBLExternallyadjusted, LBLNA
//   9 iq.LBLWithoutcrucialdeviation, iq.LBLCrucialdeviationeliminated, iq.LBLCrucialdeviation
// The texts are in the current language (a missing key shows the key) and
// follow a language change while the group is shown. Screens
// store the chosen option's text; a stored text of any shipped language
// shows its option selected. The options can be tapped unless
// isReadOnly, and while the group is being edited through its edit icon.
// The signal changed(index, text) accompanies onChanged.
class TulvoRadioButton : public TulvoWidget {
    Q_OBJECT
public:
    struct Params {
        int optionSet = 0;
        QString value;
        RadioChanged onChanged;
        TrText labelText;
        bool isMandatory = false;
        TrText errorText;
        bool showError = false;
        bool isReadOnly = false;
        bool isVertical = false;
        bool isWideLabel = false;
        EditModeParams edit;
    };

    explicit TulvoRadioButton(Params params, QWidget *parent = nullptr);

    // New parameters from the parent.
    void setValue(const QString &value);
    void setShowError(bool showError);
    void setErrorText(TrText errorText);
    void setReadOnly(bool isReadOnly);
    void setEditModeParams(EditModeParams edit);

    const QString &value() const { return _params.value; }
    int optionSet() const { return _params.optionSet; }
    bool isEditing() const { return _isEditing; }
    TulvoLabelText *label() const { return _label; }
    RadioFieldWithLabel *field() const { return _field; }
    QLabel *errorLabel() const { return _error; }

signals:
    void changed(int index, const QString &text);

protected:
    void retranslate() override;
    void restyle() override;

private:
    void updateField();

    Params _params;
    bool _isEditing = false;
    TulvoLabelText *_label = nullptr;
    RadioFieldWithLabel *_field = nullptr;
    WrappedErrorLine *_error = nullptr;
};
