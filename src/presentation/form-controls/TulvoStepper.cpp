/*
 * Shows steps as a row or a column and passes taps on them to the owner. The constructor builds
 * one entry per step, and the entries read their step from _params whenever they draw, so a change
 * goes into _params first and refresh then brings the entries up to date. In the column the first
 * step also has a body, which updateBody opens and closes. A tap goes from the entry to tap, which
 * may first scroll in the column form, and then to report, which calls the callback and emits the
 * signal.
 */
#include "presentation/form-controls/TulvoStepper.h"

#include "presentation/startup/Constants.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"
#include "servicelayer/components/Errorlog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QFontInfo>
#include <QTextLayout>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace {

// The top byte is the alpha: 0x49 is 73 of 255, about 29 %. It has to be read with
// QColor::fromRgba, since fromRgb would drop the alpha and paint an opaque line.
constexpr QRgb lineGrey = 0x493C3C43;        // the connecting lines
constexpr QRgb disabledDotBorder = 0x4C3C3C43;
constexpr int stepDotSize = 6;                   // horizontal dot
constexpr int dotGap = 2;                    // dot to title
constexpr int circleSize = 28;               // vertical circle
constexpr int circleGlyphSize = 20;
constexpr int entryPadding = 10;             // left of the vertical circle
constexpr int entryHeight = 40;
// 10 + 28 / 2 = 24, the x of the circle's centre. StepLine and StepBody both draw at this x from
// the same left edge as the entries, so their pieces meet as one line.
constexpr int lineX = entryPadding + circleSize / 2; // the vertical connecting line
// The same as entryPadding + circleSize (10 + 28), so the content starts at the circle's right
// edge, clear of the line at 24.
constexpr int contentIndent = 38;
constexpr int connectorLength = 10;
constexpr int animationMs = 200;

QColor disabledColor() { return withOpacity(TulvoColors::darkGrey, 0.38); }

// Vertical circle: fill and border.
QColor circleFill(TulvoStepState s)
{
    return QColor::fromRgb(s == TulvoStepState::complete ? TulvoColors::green : TulvoColors::white);
}

QColor circleBorder(TulvoStepState s)
{
    switch (s) {
    case TulvoStepState::complete: return QColor::fromRgb(TulvoColors::green);
    case TulvoStepState::editing: return QColor::fromRgb(TulvoColors::blue);
    case TulvoStepState::error: return QColor::fromRgb(TulvoColors::orange);
    case TulvoStepState::disabled: break;
    }
    // Reached by disabled, and by a value outside the enum.
    return disabledColor();
}

// Horizontal dot: fill (transparent for none) and border.
QColor dotFill(TulvoStepState s)
{
    switch (s) {
    case TulvoStepState::complete: return QColor::fromRgb(TulvoColors::green);
    case TulvoStepState::editing: return QColor::fromRgb(TulvoColors::toggleBlue);
    case TulvoStepState::error: return QColor::fromRgb(TulvoColors::orange);
    case TulvoStepState::disabled: break;
    }
    return Qt::transparent;
}

QColor dotBorder(TulvoStepState s)
{
    // Only a disabled dot needs a border of its own: its fill is transparent, so without one
    // nothing of it would show.
    return s == TulvoStepState::disabled ? QColor::fromRgba(disabledDotBorder) : dotFill(s);
}

// Lays the text out at word boundaries (a soft hyphen counts as one); the
// lines as shown, and the widest line's natural width.
QStringList stepTitleWrappedLines(const QString &text, const QFont &font, int width, double *widest)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    *widest = 0;
    // Lines can be created only between beginLayout and endLayout. createLine returns an invalid
    // line once the text is used up, which ends the loop.
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width has to be set first, as it decides how many words the line takes. A single
        // word wider than this is not broken, so *widest can exceed width; layoutTitle uses that
        // to see that the font is too large.
        line.setLineWidth(width);
        *widest = std::max(*widest, line.naturalTextWidth());
        QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
        // Broken at a soft hyphen: the hyphen shows; elsewhere it stays invisible.
        if (shown.endsWith(QChar(0x00AD)))
            shown.back() = QLatin1Char('-');
        // Comes after the test for a soft hyphen at the line's end, which it would otherwise
        // remove. "Calibration" with a soft hyphen after "Cali" gives "Cali-" and "bration" when
        // broken there, and plain "Calibration" on one line.
        shown.remove(QChar(0x00AD));
        lines << shown;
    }
    layout.endLayout();
    return lines;
}

// Draws the lines in their font, vertically centred in rect.
void drawStepTitleLines(QPainter &p, const QRect &rect, const TulvoStepper::TitleLines &title)
{
    p.setFont(title.font);
    const QFontMetrics fm(title.font);
    const int height = int(title.lines.size()) * fm.lineSpacing();
    // In a room 36 high with a line spacing of 18, a single line starts 9 below the top and two
    // lines fill the room.
    int y = rect.top() + (rect.height() - height) / 2;
    for (const QString &line : title.lines) {
        p.drawText(QRect(rect.left(), y, rect.width(), fm.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += fm.lineSpacing();
    }
}

const Errorlog::Source stepperErrors{QStringLiteral("TulvoStepper"), QStringLiteral("stepper")};

// A connecting line: horizontal (between two dots, 6 from each) or vertical
// (under the circle's centre).
class StepLine : public QWidget {
public:
    // length counts for a vertical line only; a horizontal one takes the width the row leaves it,
    // but at least 1.
    StepLine(Qt::Orientation orientation, int length, QWidget *parent) : QWidget(parent), _orientation(orientation)
    {
        if (orientation == Qt::Horizontal) {
            setFixedHeight(1);
            setMinimumWidth(1);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        } else {
            setFixedHeight(length);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        }
        // Mouse events over the line go to the widget behind it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (_orientation == Qt::Horizontal)
            p.fillRect(rect(), QColor::fromRgba(lineGrey));
        else
            p.fillRect(QRect(lineX, 0, 1, height()), QColor::fromRgba(lineGrey));
    }

private:
    Qt::Orientation _orientation;
};

// The body under the first step: the connecting line beside its content.
class StepBody : public QWidget {
public:
    // drawsLine is false when there is just one step, as no circle follows for the line to lead
    // to.
    StepBody(bool drawsLine, QWidget *parent) : QWidget(parent), _drawsLine(drawsLine)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(contentIndent, 0, 0, 0);
        layout->setSpacing(0);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!_drawsLine)
            return;
        QPainter p(this);
        p.fillRect(QRect(lineX, 0, 1, height()), QColor::fromRgba(lineGrey));
    }

private:
    bool _drawsLine;
};

} // namespace

// One step's tappable entry: the dot (horizontal) or circle (vertical) with
// the title.
class TulvoStepEntry : public QWidget {
public:
    // Asks the stepper for its type, so the stepper's _params must be set before entries are made.
    // Focus policy, cursor, tooltip and the height of a row entry follow in refresh.
    TulvoStepEntry(TulvoStepper *stepper, int index) : QWidget(stepper), _stepper(stepper), _index(index)
    {
        if (stepper->type() == TulvoStepperType::vertical) {
            setMinimumHeight(entryHeight);
            setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        } else {
            setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        }
    }

    // Looked up anew on each call, so the entry holds no copy that setSteps could leave out of
    // date. The index stays valid because setSteps refuses a list of another length.
    const TulvoStep &step() const { return _stepper->steps().at(_index); }
    bool vertical() const { return _stepper->type() == TulvoStepperType::vertical; }
    bool tappable() const { return TulvoStepper::isTappable(_stepper->type(), step().state); }

    QFont titleFont() const
    {
        // In a row the step on screen stands out from the step being edited
        // (which may lie ahead, after Back): its title is set bold.
        const bool onScreen = !vertical() && step().isActive;
        return tulvoFont(responsiveWidgetSizer(this, 11, 15),
                         onScreen ? int(QFont::DemiBold) : TulvoStepper::titleWeight(step().state));
    }

    void refresh()
    {
        // An entry that cannot be tapped also leaves the Tab order.
        setFocusPolicy(tappable() ? Qt::StrongFocus : Qt::NoFocus);
        setCursor(tappable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (!vertical()) {
            // Inactive steps in a row show only "Step 2" and the like, so their tooltip can say
            // more. The list of tooltips may be shorter than the list of steps; a step without one
            // gets an empty text. The active step's tooltip is set in event.
            const QString tip = !step().isActive && step().state != TulvoStepState::disabled
                    && _index < _stepper->_params.stepTooltips.size()
                ? _stepper->_params.stepTooltips.at(_index).text()
                : QString();
            setPlainToolTip(this, tip);
            const QFontMetrics fm(titleFont());
            setFixedHeight(std::max(stepDotSize, fm.height()));
        } else {
            const QFontMetrics fm(titleFont());
            // Room for two title lines plus the 4 above and 4 below that textRect leaves out: a
            // line spacing of 18 gives 2 * 18 + 8 = 44, while 15 gives 38 and the minimum of 40
            // holds.
            setMinimumHeight(std::max(entryHeight, 2 * fm.lineSpacing() + 8));
        }
        // Title and font may have changed, so the layout has to ask for the size hints again;
        // update alone would only repaint.
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        // A column title 100 wide gives a hint of 10 + 28 + 10 + 100 + 10 = 158, of which textRect
        // leaves 158 - 48 - 6 = 104 for the text. In a row, height() is the fixed height that
        // refresh has set.
        const QFontMetrics fm(titleFont());
        if (vertical())
            return {entryPadding + circleSize + 10 + fm.horizontalAdvance(_stepper->titleText(_index)) + 10,
                    minimumHeight()};
        return {stepDotSize + dotGap + fm.horizontalAdvance(_stepper->titleText(_index)) + 1, height()};
    }

    QSize minimumSizeHint() const override
    {
        // A disabled title is cut with an ellipsis first; the others keep
        // their width, but for the active step's title, which ends in an
        // ellipsis too where the row has not room for it whole.
        if (!vertical() && step().state != TulvoStepState::disabled) {
            if (!step().isActive)
                return sizeHint();
            const int least = stepDotSize + dotGap + QFontMetrics(titleFont()).horizontalAdvance(QStringLiteral("Www…"));
            // The smaller of the two, so that a very short title does not get a minimum above its
            // own size hint.
            return {std::min(sizeHint().width(), least), height()};
        }
        // 6 + 2 + 10 = 18 wide. Column entries use this too, since their titles wrap and shrink to
        // the width they get.
        return {stepDotSize + dotGap + 10, minimumHeight()};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const TulvoStepState state = step().state;
        const QString title = _stepper->titleText(_index);
        p.setFont(titleFont());
        const QFontMetrics fm(p.font());
        if (!vertical()) {
            // A pen of 1 is centred on the outline, so a circle of 5 set in by half a pixel covers
            // 6 whole pixels. In an entry 18 high it runs from 6.5 to 11.5 and paints 6 to 12.
            const QRectF dot(0.5, (height() - stepDotSize) / 2.0 + 0.5, stepDotSize - 1, stepDotSize - 1);
            p.setPen(QPen(dotBorder(state), 1));
            p.setBrush(dotFill(state));
            p.drawEllipse(dot);
            p.setPen(TulvoStepper::titleColor(state));
            p.drawText(lineRect(), Qt::AlignLeft | Qt::AlignVCenter, shownLine());
        } else {
            if (step().isActive) {
                // White, its left corners curved; the right side joins the work area.
                QPainterPath path;
                const QRectF r = rect();
                const qreal radius = 6;
                path.moveTo(r.right() + 1, r.top());
                path.lineTo(r.left() + radius, r.top());
                // Angles count counter-clockwise from three o'clock: 90 plus a sweep of 90 runs
                // from the corner's top to its left side. The second arc starts at 180 and runs
                // from the left side to the bottom.
                path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 90, 90);
                path.lineTo(r.left(), r.bottom() + 1 - radius);
                path.arcTo(QRectF(r.left(), r.bottom() + 1 - 2 * radius, 2 * radius, 2 * radius), 180, 90);
                path.lineTo(r.right() + 1, r.bottom() + 1);
                path.closeSubpath();
                p.fillPath(path, QColor::fromRgb(TulvoColors::white));
            }
            const QRectF circle(entryPadding + 0.5, (height() - circleSize) / 2.0 + 0.5, circleSize - 1,
                                circleSize - 1);
            p.setPen(QPen(circleBorder(state), 1));
            p.setBrush(circleFill(state));
            p.drawEllipse(circle);
            const bool complete = state == TulvoStepState::complete;
            const int glyph = complete ? TulvoIcon::tick : TulvoStepper::positionGlyph(_index);
            const QColor glyphColor = complete ? QColor::fromRgb(TulvoColors::white) : TulvoStepper::titleColor(state);
            p.drawPixmap(QPointF(circle.center().x() - circleGlyphSize / 2.0, circle.center().y() - circleGlyphSize / 2.0),
                         TulvoIcon::pixmap(glyph, circleGlyphSize, glyphColor, devicePixelRatioF()));
            const QRect room = textRect();
            p.setPen(TulvoStepper::titleColor(state));
            // The font, the width and the limit of two lines match those in event and shownTitle,
            // so the drawn title, its tooltip and the reported title agree. Change them together.
            drawStepTitleLines(p, room, TulvoStepper::layoutTitle(title, p.font(), room.width(), 2));
        }
        if (hasFocus()) {
            p.setPen(QPen(withOpacity(TulvoColors::blue, 0.5), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

    bool event(QEvent *event) override
    {
        // A vertical title that had to be cut shows itself whole; so does
        // the active step's title in the horizontal form.
        if (event->type() == QEvent::ToolTip && vertical()) {
            const QString title = _stepper->titleText(_index);
            // Laid out again when the tooltip is due, because the entry's width may have changed
            // since refresh. The text is set before QWidget::event below, which does the showing.
            const TulvoStepper::TitleLines shown = _stepper->layoutTitle(title, titleFont(), textRect().width(), 2);
            setPlainToolTip(this, shown.cut ? QString(title).remove(QChar(0x00AD)) : QString());
        } else if (event->type() == QEvent::ToolTip && step().isActive) {
            const QString title = _stepper->titleText(_index);
            setPlainToolTip(this, shownLine() != title ? QString(title).remove(QChar(0x00AD)) : QString());
        }
        return QWidget::event(event);
    }

public:
    // Where a horizontal entry's title goes, and the title as it is drawn
    // there: whole, or ending in an ellipsis where it does not fit.
    QRect lineRect() const { return QRect(stepDotSize + dotGap, 0, width() - stepDotSize - dotGap, height()); }
    QString shownLine() const
    {
        return QFontMetrics(titleFont()).elidedText(_stepper->titleText(_index), Qt::ElideRight, lineRect().width());
    }

    // Where a vertical entry's title goes.
    QRect textRect() const
    {
        const int textLeft = entryPadding + circleSize + 10;
        // The text starts at 10 + 28 + 10 = 48 and ends 6 before the right edge; the max keeps the
        // width from going negative in an entry narrower than 54.
        return QRect(textLeft, 4, std::max(0, width() - textLeft - 6), height() - 8);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // A press that is not accepted goes on to the parent widget.
        event->setAccepted(tappable() && event->button() == Qt::LeftButton);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The tap counts on release and inside the entry, so dragging off before letting go
        // cancels it. The state is asked again here, as it may have changed since the press.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && tappable())
            _stepper->tap(_index);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        if (tappable() && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            _stepper->tap(_index);
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        update();
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }

private:
    TulvoStepper *_stepper;
    int _index;
};

TulvoStepper::TulvoStepper(Params params, QWidget *parent) : TulvoWidget(parent), _params(std::move(params))
{
    // The stepper takes over the contents passed with the steps. A deleted content's pointer is
    // cleared so that the stored step does not keep it dangling.
    for (TulvoStep &step : _params.steps) {
        if (step.content && &step != &_params.steps.first()) {
            delete step.content; // only the first step's content is ever shown
            step.content = nullptr;
        }
    }
    if (_params.type == TulvoStepperType::horizontal)
        buildHorizontal();
    else
        buildVertical();
    // Needs the entries built above, whose heights, cursors and tooltips it sets. updateBody then
    // puts the body in its first state without animation.
    refresh();
    updateBody(false);
}

TulvoStepper::~TulvoStepper() = default;

void TulvoStepper::buildHorizontal()
{
    // The steps' row at the top; the free height stays empty below it.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < _params.steps.size(); ++i) {
        auto *entry = new TulvoStepEntry(this, i);
        entry->setObjectName(QStringLiteral("step%1").arg(i));
        _entries << entry;
        row->addWidget(entry);
        if (i + 1 < _params.steps.size()) {
            row->addSpacing(6);
            // The line has the row's only stretch, so it takes the spare width. Its length
            // argument is unused in this direction, and neighbouring entries are at least 6 + 1 +
            // 6 = 13 apart.
            row->addWidget(new StepLine(Qt::Horizontal, 0, this), 1, Qt::AlignVCenter);
            row->addSpacing(6);
        }
    }
    column->addLayout(row);
    column->addStretch(1);
}

void TulvoStepper::buildVertical()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const int count = int(_params.steps.size());
    for (int i = 0; i < count; ++i) {
        // Two connectors of 10 stand between neighbouring entries, one added here by the lower
        // entry and one below by the upper. Three steps give entry 0, body, line, line, entry 1,
        // line, line, entry 2.
        if (i > 0)
            column->addWidget(new StepLine(Qt::Vertical, connectorLength, this));
        auto *entry = new TulvoStepEntry(this, i);
        entry->setObjectName(QStringLiteral("step%1").arg(i));
        _entries << entry;
        column->addWidget(entry);
        if (i == 0) {
            _body = new StepBody(count > 1, this);
            _body->setObjectName(QStringLiteral("firstStepBody"));
            column->addWidget(_body);
            adoptContent(_params.steps.first().content);
        }
        if (i + 1 < count)
            column->addWidget(new StepLine(Qt::Vertical, connectorLength, this));
    }
    column->addStretch(1);
    _bodyAnimation = new QVariantAnimation(this);
    _bodyAnimation->setDuration(animationMs);
    // The animation moves the body's maximum height, and the layout follows by giving it no more
    // than that.
    connect(_bodyAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { _body->setMaximumHeight(v.toInt()); });
}

void TulvoStepper::adoptContent(QWidget *content)
{
    // The same widget may come back with new steps and must be left alone: going on would schedule
    // it for deletion while still keeping it as the content.
    if (!_body || content == _content)
        return;
    // Deletion waits for the event loop, so an old content that caused this change from its own
    // handler can finish first.
    if (_content)
        _content->deleteLater();
    _content = content;
    if (content) {
        content->setParent(_body);
        _body->layout()->addWidget(content);
    }
}

bool TulvoStepper::isTappable(TulvoStepperType type, TulvoStepState state)
{
    switch (state) {
    case TulvoStepState::editing:
    case TulvoStepState::complete: return true;
    // A step in error can be opened from the row but not from the column.
    case TulvoStepState::error: return type == TulvoStepperType::horizontal;
    case TulvoStepState::disabled: return false;
    }
    return false;
}

TulvoStepper::TitleLines TulvoStepper::layoutTitle(const QString &title, QFont font, int width, int maxLines)
{
    TitleLines shown;
    double widest = 0;
    // The title's own size first, then a pixel smaller each time.
    const bool inPixels = font.pixelSize() > 0;
    // pixelSize() is -1 for a font sized in points; QFontInfo then gives the size in pixels.
    const double start = inPixels ? font.pixelSize() : QFontInfo(font).pixelSize();
    // With a start of 15 and a minimum of 12, the sizes 15, 14, 13 and 12 are tried. The min lets
    // a font that starts below the minimum have one pass at its own size.
    for (int size = int(start); size >= std::min(int(start), minTitlePixelSize); --size) {
        font.setPixelSize(size);
        shown.lines = stepTitleWrappedLines(title, font, width, &widest);
        shown.font = font;
        // Both tests are needed: the number of lines alone would accept a long word that sticks
        // out of the width.
        if (widest <= width && shown.lines.size() <= maxLines)
            return shown;
    }
    // Not even the smallest size fits: each line and the last one kept end in an ellipsis.
    const QFontMetrics fm(shown.font);
    // shown now holds the lines and font of the last, smallest try. With maxLines 2 and the lines
    // A, B and C, A stays and the second line becomes "B C" with an ellipsis, which the loop below
    // cuts to the width.
    if (shown.lines.size() > maxLines) {
        const QStringList rest = shown.lines.mid(maxLines - 1);
        shown.lines = shown.lines.mid(0, maxLines - 1);
        shown.lines << rest.join(QLatin1Char(' ')) + QString(QChar(0x2026));
    }
    for (QString &line : shown.lines) {
        const QString elided = fm.elidedText(line, Qt::ElideRight, width);
        // The second test also counts a joined line whose ellipsis still fits the width, and which
        // elidedText therefore leaves unchanged.
        if (elided != line || line.endsWith(QChar(0x2026)))
            shown.cut = true;
        line = elided;
    }
    return shown;
}

TulvoStepper::TitleLines TulvoStepper::shownTitle(int index) const
{
    // The cast holds because _entries contains only TulvoStepEntry objects. An index out of range
    // gives null, and then an empty title.
    auto *entry = static_cast<TulvoStepEntry *>(stepEntry(index));
    if (!entry)
        return {};
    if (_params.type == TulvoStepperType::horizontal) {
        const QString line = entry->shownLine();
        return {entry->titleFont(), {line}, line != titleText(index)};
    }
    return layoutTitle(titleText(index), entry->titleFont(), entry->textRect().width(), 2);
}

QColor TulvoStepper::titleColor(TulvoStepState state)
{
    switch (state) {
    case TulvoStepState::editing: return QColor::fromRgb(TulvoColors::blue);
    case TulvoStepState::complete: return QColor::fromRgb(TulvoColors::green);
    case TulvoStepState::error: return QColor::fromRgb(TulvoColors::orange);
    case TulvoStepState::disabled: break;
    }
    return disabledColor();
}

int TulvoStepper::titleWeight(TulvoStepState state)
{
    return state == TulvoStepState::error ? QFont::DemiBold : QFont::Normal;
}

int TulvoStepper::positionGlyph(int index)
{
    // Logbook start, DQ, IQ, OQ, PQ, RC, QR, MQ; RQ and any later position.
    static const int glyphs[] = {TulvoIcon::logbook, TulvoIcon::stepDQ, TulvoIcon::stepIQ, TulvoIcon::stepOQ,
                                 TulvoIcon::stepPQ,   TulvoIcon::stepRC, TulvoIcon::stepQR, TulvoIcon::stepMQ};
    if (index >= 0 && index < int(std::size(glyphs)))
        return glyphs[index];
    return TulvoIcon::stepRQ;
}

QWidget *TulvoStepper::stepEntry(int index) const
{
    return index >= 0 && index < _entries.size() ? _entries.at(index) : nullptr;
}

QString TulvoStepper::titleText(int index) const
{
    if (index < 0 || index >= _params.steps.size())
        return {};
    const TulvoStep &step = _params.steps.at(index);
    // In a row only the active step shows its own title; at index 2 any other step reads "Step 3".
    if (_params.type == TulvoStepperType::vertical || step.isActive)
        return step.title.text();
    return QStringLiteral("Step ") + QString::number(index + 1); // the same literal in every language
}

bool TulvoStepper::isFirstStepContentShown() const
{
    // Asks isHidden and not isVisible, so the answer also holds while the stepper itself is not on
    // screen. A closing body counts as shown until its height limit reaches 0.
    return _body && _content && !_body->isHidden() && _body->maximumHeight() > 0;
}

// Takes over the contents of the steps passed in. The entries are built once in the constructor,
// so a list of another length is refused: the error is logged, its contents are deleted and the
// old steps stay.
void TulvoStepper::setSteps(QList<TulvoStep> steps)
{
    if (steps.size() != _params.steps.size()) {
        try {
            throw std::length_error("the number of steps of a stepper cannot change");
        } catch (...) {
            stepperErrors.captureCurrent(QStringLiteral("didUpdateWidget"));
        }
        // The content on show may be among the refused steps and is spared, because the stepper
        // still uses it.
        for (const TulvoStep &step : steps) {
            if (step.content != _content)
                delete step.content;
        }
        return;
    }
    for (int i = 1; i < steps.size(); ++i) {
        if (steps[i].content) {
            delete steps[i].content;
            steps[i].content = nullptr;
        }
    }
    // Read before the move below empties steps.
    QWidget *content = steps.isEmpty() ? nullptr : steps.first().content;
    _params.steps = std::move(steps);
    if (_body)
        adoptContent(content);
    else
        delete content;
    // The entries read the new steps from _params, so this has to come after the assignment above.
    refresh();
    updateBody(true);
}

void TulvoStepper::setCurrentStep(int currentStep)
{
    // The entries need no refresh: their look depends on each step's state and isActive, not on
    // the current step.
    _params.currentStep = currentStep;
    updateBody(true);
}

void TulvoStepper::setShowFirstStepContent(bool show)
{
    _params.showFirstStepContent = show;
    updateBody(true);
}

void TulvoStepper::setStepTooltips(QList<TrText> tooltips)
{
    _params.stepTooltips = std::move(tooltips);
    refresh();
}

void TulvoStepper::setOnStepTapped(StepTapped onStepTapped)
{
    // A scroll that is still running reports to the new callback, since report reads it only when
    // the scroll ends.
    _params.onStepTapped = std::move(onStepTapped);
}

void TulvoStepper::refresh()
{
    for (TulvoStepEntry *entry : std::as_const(_entries))
        entry->refresh();
}

void TulvoStepper::retranslate()
{
    refresh();
}

void TulvoStepper::restyle()
{
    refresh();
}

void TulvoStepper::updateBody(bool animate)
{
    if (!_body)
        return;
    const bool show = _content && _params.currentStep == 0 && _params.showFirstStepContent;
    // A body on its way to height 0 already counts as hidden, so that a request to show it turns
    // it round.
    const bool shown = !_body->isHidden() && _body->maximumHeight() > 0
        && !(_bodyAnimation->state() == QAbstractAnimation::Running && _bodyAnimation->endValue().toInt() == 0);
    // A running animation is replaced even when its direction is right, as new content may have
    // another height.
    if (show == shown && _bodyAnimation->state() != QAbstractAnimation::Running)
        return;
    _bodyAnimation->stop();
    // The old handler carries the earlier value of show; left connected, it would run at the end
    // of the new animation as well.
    disconnect(_bodyFinished);
    // Taken from the layout, because the body's own height is held down by its maximum while it is
    // closed or moving.
    const int full = _body->layout()->sizeHint().height();
    // While the stepper is not on screen there is nothing to animate, so the final state is set at
    // once.
    if (!animate || !isVisible()) {
        _body->setMaximumHeight(show ? QWIDGETSIZE_MAX : 0);
        _body->setVisible(show);
        return;
    }
    // Shown and hidden by a 200 ms change of height.
    _body->setVisible(true);
    // Starts from the present height, so a turn halfway does not jump: a body 60 high on its way
    // to 100 closes from 60.
    _bodyAnimation->setStartValue(std::min(_body->height(), full));
    _bodyAnimation->setEndValue(show ? full : 0);
    _bodyFinished = connect(_bodyAnimation, &QVariantAnimation::finished, this, [this, show] {
        // The limit is lifted once the body is open, so content that grows later is not held at
        // the height measured above.
        _body->setMaximumHeight(show ? QWIDGETSIZE_MAX : 0);
        _body->setVisible(show);
    });
    _bodyAnimation->start();
}

void TulvoStepper::tap(int index)
{
    if (index < 0 || index >= _params.steps.size() || !isTappable(_params.type, _params.steps.at(index).state))
        return;
    if (_params.type == TulvoStepperType::horizontal) {
        report(index);
        return;
    }
    // Vertical: the entry is first scrolled to the top of the nearest scroll area.
    QScrollArea *area = nullptr;
    for (QWidget *w = parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea *>(w);
    // bar stays null when the stepper is in no scroll area or the area has no widget; the tap is
    // then reported at once.
    QScrollBar *bar = area && area->widget() ? area->verticalScrollBar() : nullptr;
    // Clamped to the bar's range: an entry at 500 in an area that scrolls to 300 at most gives
    // 300. Without this the end value could differ from what the bar can reach, and the test for
    // already being there would fail.
    const int target = bar ? std::clamp(_entries.at(index)->mapTo(area->widget(), QPoint(0, 0)).y(), bar->minimum(),
                                        bar->maximum())
                           : 0;
    if (!bar || target == bar->value()) {
        report(index);
        return;
    }
    // stop does not emit finished, so a second tap during the scroll drops the first one's report
    // and only the later step is reported.
    if (_scrollAnimation)
        _scrollAnimation->stop();
    delete _scrollAnimation;
    _scrollAnimation = new QVariantAnimation(this);
    _scrollAnimation->setDuration(animationMs);
    _scrollAnimation->setStartValue(bar->value());
    _scrollAnimation->setEndValue(target);
    _scrollAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    // The animation belongs to the stepper, not to the scroll area, so the bar might be gone while
    // it runs; the QPointer then turns null and the value is ignored.
    QPointer<QScrollBar> guardedBar(bar);
    connect(_scrollAnimation, &QVariantAnimation::valueChanged, this, [guardedBar](const QVariant &v) {
        if (guardedBar)
            guardedBar->setValue(v.toInt());
    });
    // The owner hears of the tap only after the scroll, about 200 ms later.
    connect(_scrollAnimation, &QVariantAnimation::finished, this, [this, index] { report(index); });
    _scrollAnimation->start();
}

void TulvoStepper::report(int index)
{
    if (index >= _params.steps.size())
        return;
    if (_params.onStepTapped) {
        // A copy, because the callback may call setSteps and so replace the list that the step
        // comes from.
        const TulvoStep step = _params.steps.at(index);
        _params.onStepTapped(step, index);
    }
    emit stepTapped(index);
}
