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

// The choice list of the drop-down and type-ahead boxes: shown in the
// window's top layer, tied to its control (it follows the control when the
// control or one of its parents moves), raised with a shadow. The list never
// takes the keyboard focus: it stays in the text field, where Up and Down
// move the current entry and Enter picks it. The field gaining the focus
// opens the list (onFocusIn builds it), losing it closes the list.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ensureWidgets();
    void place();
    void fill();
    void watchAncestors(bool watch);
    void moveCurrent(int step);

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
