#pragma once
// The main window frmMain and its menu. Releasing the main window ends the program.
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;

namespace shell {

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    // Item 1 of the status bar.
    void setStatusText(const QString& text);
    QString statusText() const;

    // The size the window has whenever it is not maximised.
    static constexpr QSize kNormalSize{640, 480};

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void keepNormalSize();

    QLabel* statusItem_;
};

// The main window of the run, or nullptr before it exists.
MainWindow* frmMain();

// Defines frmMain (title, size, colour, status bar; no menu yet) and maximises it.
MainWindow* defineMainWindow();

// What a menu item opens. The program wires each item's window; an item without one is shown
// disabled.
void setMenuAction(const QString& key, std::function<void()> action);

// Replaces the main menu by one built for the logged-in user's level.
void DEFINEMENU();

} // namespace shell
