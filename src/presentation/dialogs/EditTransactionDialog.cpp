/*
 * Builds the popup listing the past changes of one field and places it over the program's window.
 * showEditTransaction constructs the dialog; the constructor takes its measures from the window,
 * fixes the scroll area to a share of them and lets changeWidget build an entry for each change.
 * The dialog must have its final size before showEditTransaction centres it, because the position
 * is worked out from its width and height.
 */
#include "presentation/dialogs/EditTransactionDialog.h"

#include "presentation/form-controls/TulvoAvatar.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoLabel.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// These margins come on top of the content's share of the window, so a content 448 wide makes a
// dialog about 488 wide.
constexpr int margin = 20;

// Null becomes an empty string, which orNone then turns into the "LBLNone" text.
QString text(const Json &value)
{
    if (value.is_null())
        return {};
    // Strings are taken out directly, because dump() would show them with their JSON quotes.
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // Numbers, booleans, arrays and objects appear as compact JSON, for example true or [1,2].
    return QString::fromStdString(value.dump());
}

// A null value and an empty string look the same to the reader; a string of blanks is not empty
// and is shown as it is.
QString orNone(const QString &value)
{
    return value.isEmpty() ? tulvoText(QStringLiteral("LBLNone")) : value;
}

// The user's badge on a dark-green disc.
class UserBadge : public QWidget {
public:
    UserBadge(const QString &visa, int radius, QWidget *parent) : QWidget(parent)
    {
        setFixedSize(2 * radius, 2 * radius);
        // The avatar is 2 smaller than the disc and moved in by 1, so a rim 1 wide of the disc
        // stays around it: radius 16 gives a disc of 32 and an avatar of 30.
        auto *avatar = new TulvoAvatar({.text = visa, .width = 2 * radius - 2, .height = 2 * radius - 2}, this);
        avatar->move(1, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(TulvoColors::avatarGreen));
        p.drawEllipse(rect());
    }
};

// 10 high, a line of the border colour at 30 % across its middle.
class Divider : public QWidget {
public:
    explicit Divider(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("changeDivider"));
        setFixedHeight(10);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(QRect(0, height() / 2, width(), 1), withOpacity(TulvoColors::darkGrey, 0.3));
    }
};

QLabel *styled(const QString &content, const TextStyle &style, QWidget *parent)
{
    auto *label = new TulvoLabel(content, parent);
    applyTextStyle(label, style);
    return label;
}

// The window whose size the dialog follows.
QSize windowSize(QWidget *context)
{
    // A window without a width yet would give a content of size zero, so the search goes on to the
    // active window, then the screen, then a fixed size.
    if (context && context->window()->width() > 0)
        return context->window()->size();
    if (QWidget *active = QApplication::activeWindow())
        return active->size();
    return QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize() : QSize(1280, 800);
}

} // namespace

EditTransactionDialog::EditTransactionDialog(const EditedFieldDetails &history, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditTransactionDialog"));
    // A click beside the dialog closes it.
    setWindowFlags(Qt::Popup);
    setAttribute(Qt::WA_DeleteOnClose);
    // The colour is written with its alpha (#AARRGGBB), as the plain name would lose the 20 %
    // opacity. The selector names this dialog, which keeps the border off its child widgets.
    setStyleSheet(QStringLiteral("#EditTransactionDialog { background: #FEFEFE; border: 1px solid %1; }")
                      .arg(withOpacity(TulvoColors::darkGrey, 0.2).name(QColor::HexArgb)));

    // A missing list counts as no changes: the dialog still opens, with an empty area.
    const std::vector<EditedFieldTransaction> changes = history.transactions.value_or(std::vector<EditedFieldTransaction>{});
    const QSize window = windowSize(parent);
    // In a window of 1280 x 800 the content is 448 wide, and 160 high for no change or one, 248
    // for two or more.
    const QSize content(qRound(window.width() * 0.35), qRound(window.height() * (changes.size() <= 1 ? 0.20 : 0.31)));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("historyArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The fixed size makes further changes scroll instead of stretching the dialog.
    scroll->setFixedSize(content);
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("historyList"));
    list->setStyleSheet(QStringLiteral("#historyList { background: #FEFEFE; }"));
    scroll->setWidget(list); // the rows size themselves by the program's window
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 8, 0); // clear of the scroll bar
    rows->setSpacing(8);
    for (const EditedFieldTransaction &change : changes) {
        QWidget *entry = changeWidget(change, list);
        rows->addWidget(entry);
        // In list order and without the dividers; the entries belong to the list widget, so these
        // pointers are good only as long as the dialog lives.
        _changes << entry;
        if (changes.size() > 1) {
            // A divider 10 high ends each change.
            auto *divider = new Divider(list);
            rows->addWidget(divider);
        }
    }
    // Takes up the spare height, so that a few short entries stay at the top.
    rows->addStretch();
    column->addWidget(scroll);
    // Sizes the dialog before it is shown; the caller reads width() and height() to centre it.
    adjustSize();
}

// Builds one entry as a child of parent, which also serves as the context for the text sizes.
// Fields the change lacks are shown empty.
QWidget *EditTransactionDialog::changeWidget(const EditedFieldTransaction &change, QWidget *parent)
{
    auto *entry = new QWidget(parent);
    entry->setObjectName(QStringLiteral("editChange"));
    auto *column = new QVBoxLayout(entry);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(new UserBadge(change.visa.value_or(QString()), responsiveWidgetSizer(parent, 16, 20), entry));
    QLabel *user = styled(change.userName.value_or(QString()), titleValueTextStyle(parent), entry);
    user->setObjectName(QStringLiteral("userName"));
    head->addWidget(user, 1);
    QLabel *date = styled(QStringLiteral("Date: ") + change.modifiedDate.value_or(QString()),
                          titleValueTextStyle(parent), entry);
    date->setObjectName(QStringLiteral("changeDate"));
    head->addWidget(date);
    column->addLayout(head);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    const auto addRow = [&](const char *key, const QString &value, const char *name) {
        // Read once, before either label is added: adding the first one raises the count, and the
        // second would land a row lower.
        const int row = grid->rowCount();
        QLabel *label = styled(tulvoText(QString::fromLatin1(key)), labelTextStyle(parent), entry);
        QLabel *shown = styled(value, titleValueTextStyle(parent), entry);
        shown->setObjectName(QString::fromLatin1(name));
        shown->setWordWrap(true);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Aligned to the top, the caption stays beside the first line of a value that wraps.
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(shown, row, 1, Qt::AlignTop);
    };
    addRow("LBLNewValue", orNone(text(change.newValue)), "newValue");
    addRow("LBLOldValue", orNone(text(change.oldValue)), "oldValue");
    // A missing comment stays blank, as it does not pass through orNone.
    addRow("LBLEditComments", change.comments.value_or(QString()), "comments");
    column->addLayout(grid);
    return entry;
}

// Returns at once with the dialog open. The pointer is valid only until the dialog closes, since
// it then deletes itself.
EditTransactionDialog *showEditTransaction(QWidget *context, const EditedFieldDetails &history)
{
    auto *dialog = new EditTransactionDialog(history, context ? context->window() : nullptr);
    // A popup is placed by hand: over the middle of the program's window.
    if (QWidget *window = context ? context->window() : QApplication::activeWindow()) {
        // With the window's centre at (739, 449) on the screen, a dialog of 488 x 200 goes to
        // (495, 349). Without a context the active window is used; without that too, the position
        // is left to Qt.
        const QPoint centre = window->mapToGlobal(window->rect().center());
        dialog->move(centre - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
    dialog->show();
    return dialog;
}
