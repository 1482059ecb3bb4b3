#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;
class QMouseEvent;

// The choice list of the drop-down and type-ahead boxes: shown in the
// window's top layer, tied to its control (it follows the control when the
// control or one of its parents moves), raised with a shadow. The list never
// takes the keyboard focus: it stays in the text field, where Up and Down
// move the current entry, Enter picks it and Escape closes the list
// (onEscape, else just closed). The field gaining the focus opens the list
// (onFocusIn builds it), losing it closes the list. The list covers what lies
// below its control: a press on it that is not on an entry (its empty part,
// "No records found") closes it and goes to what it covered, which takes the
// focus as under any press.
class SelectionListOverlay : public QObject {
    Q_OBJECT
public:
    struct Options {
        // The list's rectangle from the control's rectangle, both in window
        // coordinates.
        std::function<QRect(const QRect &control)> placement;
        // A transparent layer over the whole window: a press on it, outside
        // the list, is reported through onOutsideTap (and goes nowhere else).
        bool hasBarrier = false;
        std::function<int()> rowHeight;
        std::function<QFont()> rowFont;
        QColor rowColor;
        int scrollBarWidth = 0;        // 0: the style's own
        bool showsNoRecords = false;   // an empty list shows "No records found"
    };

    SelectionListOverlay(QWidget *control, QLineEdit *field, Options options);
    ~SelectionListOverlay() override;

    // Fills the list with the texts; entry i of texts is reported as i.
    // The entry equal to hiddenText is left out.
    void setEntries(const QStringList &texts, const QString &hiddenText);
    void open();
    void close();
    bool isOpen() const;

    // Entry index (into the texts given) of each row shown.
    QList<int> shownEntries() const;
    QListWidget *list() const { return _list; }
    QWidget *noRecords() const { return _noRecords; }
    QFrame *frame() const { return _frame; }
    QWidget *barrier() const { return _barrier; }

    std::function<void(int entry)> onPicked;
    std::function<void()> onOutsideTap;
    std::function<void()> onFocusIn;  // called to open the list
    std::function<void()> onFocusOut; // called to close it
    std::function<void()> onEscape;   // Escape in the field while the list is open

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensureWidgets();
    void place();
    void fill();
    void watchAncestors(bool watch);
    void moveCurrent(int step);
    // A press on the list that chose no entry: the list closes and the press
    // goes to the widget beneath.
    void passThrough(const QMouseEvent *press);

    QWidget *_control;
    QLineEdit *_field;
    Options _options;
    QStringList _texts;
    QString _hiddenText;
    QPointer<QWidget> _window;
    QPointer<QFrame> _frame;
    QPointer<QWidget> _barrier;
    QListWidget *_list = nullptr;
    QWidget *_noRecords = nullptr;
    QList<QPointer<QWidget>> _watched;
};
