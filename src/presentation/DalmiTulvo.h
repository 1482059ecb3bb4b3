#pragma once

#include <QWidget>

class AppRouter;
class LayoutProvider;
class ProgressProvider;
class TulvoLoader;
class WindowResizeFrame;

// The root object: the program's window, or all of it when it is built in
// a window of its own (the launcher's, which showed the splash before: one
// window from the first frame on). It owns the router and the two
// application-wide state objects for the whole run, draws the global loader
// while LayoutProvider asks for it, and tells every widget of the window
// when the window crosses a size-class boundary. A language change
// retranslates every screen in place: the navigation stack and both state
// objects stay as they are.
//
// The name: "Dalmi" is the prefix of the two shared pieces every screen sits
// in or shows its lists with, this window and the data grid (DalmiDataGrid);
// "Tulvo" is the program. The window's object name and the error log's
// screen name for a failed page build are "DalmiTulvo" as well (the session
// popup finds the window by it), so the class keeps the name.
class DalmiTulvo : public QWidget {
    Q_OBJECT
public:
    // Without a parent the root object is the window itself; with one, it
    // belongs to the parent's window, which it then fills (see buildIn).
    explicit DalmiTulvo(QWidget *parent = nullptr);
    ~DalmiTulvo() override;

    // Builds the root object over the whole of the given window: it joins
    // the window's layout (made when the window has none), whose other
    // widgets the caller has hidden.
    static DalmiTulvo *buildIn(QWidget *window);
    // The program's root object in whichever window holds it; nullptr when
    // there is none.
    static DalmiTulvo *find();

    AppRouter *router() const { return _router; }
    LayoutProvider *layoutProvider() const { return _layout; }
    ProgressProvider *progressProvider() const { return _progress; }
    TulvoLoader *loader() const { return _loader; }
    // Resizing by the edges and corners while the window draws its own frame.
    WindowResizeFrame *resizeFrame() const { return _resizeFrame; }

    // Shows the first route (login).
    void start();

    // Connects the core's error log and loader requests to the interface.
    static void installUserInterfaceHooks();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // The window's closing and moves, whether it is this widget or holds it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateLoader(bool show);
    void centreDialogs();
    // Closing the window ends the program: a step open with typed work keeps
    // it as its backup first.
    void keepTypedWork();

    LayoutProvider *_layout;
    ProgressProvider *_progress;
    AppRouter *_router;
    TulvoLoader *_loader = nullptr;
    WindowResizeFrame *_resizeFrame;
    bool _wasDesktop = false;
};
