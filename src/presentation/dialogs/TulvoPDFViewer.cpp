/*
 * Shows PDF bytes held in memory above a bar with a tick and an Okay button, and passes a
 * confirmation to a callback. The constructor builds the pages and the bar first and loads the
 * document last; the document's status then picks between the pages and an error message. The tick
 * and Okay both ask canConfirm() before they act. refresh() draws the bar from _ticked and _error,
 * so code that changes either while the dialog stays open calls it afterwards.
 */
#include "presentation/dialogs/TulvoPDFViewer.h"

#include "presentation/form-controls/TulvoButton.h"
#include "presentation/form-controls/TulvoIconButton.h"
#include "presentation/startup/Constants.h"
#include "presentation/startup/Localisation.h"
#include "presentation/startup/Responsive.h"
#include "presentation/startup/TulvoIcon.h"
#include "presentation/startup/TulvoLabel.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int actionBarHeight = 75;
constexpr int pageMargin = 6;
// Margins and spacing of the dialog around the pages and the action bar.
constexpr int viewerDialogChrome = 60;
// The floor for low windows: a height of 300 would leave 300 - 75 - 60 - 40 = 125, so 240 is used
// instead.
constexpr int smallestViewHeight = 240;

} // namespace

TulvoPDFViewer::TulvoPDFViewer(Params params, QWidget *parent)
    : QDialog(parent), _params(std::move(params)), _ticked(_params.isRead)
{
    setObjectName(QStringLiteral("TulvoPDFViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog { background: #FEFEFE; }"));

    const int pageWidth = responsiveWidgetSizer(parent ? parent : this, 750, 900);
    // Without a parent window of known height, 800 is assumed, which gives the pages 800 - 75 - 60
    // - 40 = 625.
    const int windowHeight = parent && parent->window()->height() > 0 ? parent->window()->height() : 800;
    const int viewHeight = std::max(smallestViewHeight, windowHeight - actionBarHeight - viewerDialogChrome - 40);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 10);
    column->setSpacing(0);

    // The document reads from this buffer rather than from a copy of its own, so the buffer must
    // live and stay open as long as the document is in use; as a child of the dialog it does.
    _buffer = new QBuffer(this);
    _buffer->setData(_params.document);
    _buffer->open(QIODevice::ReadOnly);
    _document = new QPdfDocument(this);

    _pages = new QStackedWidget(this);
    _view = new QPdfView(_pages);
    _view->setObjectName(QStringLiteral("pdfView"));
    _view->setPageMode(QPdfView::PageMode::MultiPage);
    _view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    _view->setDocumentMargins(QMargins(pageMargin, pageMargin, pageMargin, pageMargin));
    _view->setPageSpacing(8);
    _view->setDocument(_document);
    _view->setStyleSheet(QStringLiteral("QPdfView { border: none; background: #E9E9E9; }"));
    // A bar that is always there keeps the viewport's width constant, so the width reserved for it
    // below holds for short documents too.
    _view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    _pages->addWidget(_view);
    _documentError = new TulvoLabel(tulvoText(QStringLiteral("LBLPdfCannotBeShown")), _pages);
    _documentError->setObjectName(QStringLiteral("documentError"));
    _documentError->setAlignment(Qt::AlignCenter);
    _documentError->setWordWrap(true);
    applyTextStyle(_documentError, {tulvoFont(responsiveWidgetSizer(parent ? parent : this, 14, 16), QFont::DemiBold),
                                    QColor::fromRgb(TulvoColors::red)});
    _pages->addWidget(_documentError);
    // The pages fill the width given to them, which the scroll bar shares.
    _pages->setFixedSize(pageWidth + 2 * pageMargin + _view->verticalScrollBar()->sizeHint().width(), viewHeight);
    column->addWidget(_pages);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pdfActionBar"));
    bar->setFixedSize(pageWidth, actionBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    _tick = new TulvoIconButton(TulvoIcon::checkBoxBlank, 24, QColor::fromRgb(TulvoColors::darkGrey), {}, bar);
    _tick->setObjectName(QStringLiteral("readTick"));
    connect(_tick, &QToolButton::clicked, this, &TulvoPDFViewer::toggleTick);
    row->addWidget(_tick);
    _statement = new TulvoLabel(tulvoText(QStringLiteral("iq.LBLEnsureReadGenericRiskAnalysis")), bar);
    _statement->setObjectName(QStringLiteral("readStatement"));
    _statement->setWordWrap(true);
    row->addWidget(_statement, 1);
    _okay = new TulvoButton(TulvoButton::primary("LBLOkay", [this] { okay(); }), bar);
    _okay->setObjectName(QStringLiteral("okayButton"));
    row->addWidget(_okay);
    column->addWidget(bar, 0, Qt::AlignHCenter);

    // Connected and called only now, because the slot needs the stack, the tick and the statement.
    // The direct call after load() settles the display whether or not a status change was
    // signalled during loading.
    connect(_document, &QPdfDocument::statusChanged, this, &TulvoPDFViewer::documentStatusChanged);
    _document->load(_buffer);
    documentStatusChanged();
    refresh();
}

TulvoPDFViewer::~TulvoPDFViewer()
{
    // The document closes when it is deleted and says so; by then this dialog
    // is no longer one. The view lets go of the document before either goes.
    disconnect(_document, nullptr, this, nullptr);
    _view->setDocument(nullptr);
}

TulvoPDFViewer *TulvoPDFViewer::showModal(QWidget *parent, Params params)
{
    // open() returns at once, so the caller gets the viewer while it is still showing. The pointer
    // dangles once the dialog has closed and deleted itself; hold it in a QPointer if it is kept.
    auto *viewer = new TulvoPDFViewer(std::move(params), parent);
    viewer->open();
    return viewer;
}

bool TulvoPDFViewer::isDocumentShown() const
{
    return _document->status() == QPdfDocument::Status::Ready && _document->pageCount() > 0;
}

void TulvoPDFViewer::documentStatusChanged()
{
    const QPdfDocument::Status status = _document->status();
    // Loading does not count as failed, so the view stays in front until the outcome is known. A
    // document that loads with zero pages is treated like an unreadable one.
    const bool failed = status == QPdfDocument::Status::Error
        || (status == QPdfDocument::Status::Ready && _document->pageCount() == 0);
    _pages->setCurrentWidget(failed ? static_cast<QWidget *>(_documentError) : _view);
    if (_tick)
        refresh();
}

// A document that could not be shown cannot be confirmed as read.
bool TulvoPDFViewer::canConfirm() const
{
    // Also false while the document is still loading, so until then the tick does not react and
    // Okay merely closes.
    return !_params.isReadOnly && isDocumentShown();
}

void TulvoPDFViewer::toggleTick()
{
    if (!canConfirm())
        return;
    _ticked = !_ticked;
    // Either direction clears the red; it returns only when Okay is pressed again without the
    // tick.
    _error = false;
    refresh();
}

void TulvoPDFViewer::okay()
{
    // Nothing can be confirmed here, so Okay acts as a plain close and onRead is not called, even
    // if the tick started set.
    if (!canConfirm()) {
        reject();
        return;
    }
    if (!_ticked) {
        _error = true;
        refresh();
        return;
    }
    _error = false;
    // An empty std::function throws when called, hence the test. The callback runs before
    // accept(), while the dialog is still open. A document opened with isRead reports true again
    // on Okay, even if the tick was not touched.
    if (_params.onRead)
        _params.onRead(true);
    accept();
}

void TulvoPDFViewer::refresh()
{
    const QColor grey = QColor::fromRgb(TulvoColors::darkGrey);
    const QColor red = QColor::fromRgb(TulvoColors::errorRed);
    // Read-only affects the drawing alone: _ticked keeps its starting value, and isTicked() still
    // returns that.
    const bool shownTicked = _params.isReadOnly || _ticked;
    _tick->setGlyph(shownTicked ? TulvoIcon::checkBoxTicked : TulvoIcon::checkBoxBlank,
                    !shownTicked && _error ? red : grey);
    applyTextStyle(_statement, {tulvoFont(responsiveWidgetSizer(this, 12, 14), QFont::DemiBold), _error ? red : grey});
}
