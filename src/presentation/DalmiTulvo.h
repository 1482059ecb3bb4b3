#pragma once

#include <QWidget>

class AppRouter;
class LayoutProvider;
class ProgressProvider;
class TulvoLoader;
class WindowResizeFrame;

// The root object: the program's window. It owns the router and the two
// application-wide state objects for the whole run, draws the global loader
// while LayoutProvider asks for it, and tells every widget when the window
// crosses a size-class boundary. A language change retranslates every screen
// in place: the navigation stack and both state objects stay as they are.
//
// The name: "Dalmi" is the prefix of the two shared pieces every screen sits
// in or shows its lists with, this window and the data grid (DalmiDataGrid);
// "Tulvo" is the program. The window's object name and the error log's
// screen name for a failed page build are "DalmiTulvo" as well (the session
// popup finds the window by it), so the class keeps the name.
class DalmiTulvo : public QWidget {
    Q_OBJECT
public:
    explicit DalmiTulvo(QWidget *parent = nullptr);
    ~DalmiTulvo() override;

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
    // Closing the window ends the program: a step open with typed work keeps
    // it as its backup first.
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void updateLoader(bool show);
    void centreDialogs();

    LayoutProvider *_layout;
    ProgressProvider *_progress;
    AppRouter *_router;
    TulvoLoader *_loader = nullptr;
    WindowResizeFrame *_resizeFrame;
    bool _wasDesktop = false;
};
