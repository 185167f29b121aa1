/*
 * Creates the grid toolbar's image buttons as direct children of the window and later finds them
 * again by object name, so the resize functions need only the window. The four standard buttons
 * fill slots 0 to 3 counted from W - 131, and the extra buttons go leftward, one step per entry.
 * The standard clicks reach the export and print functions through a QPointer to the grid, so they
 * do nothing once the grid is destroyed.
 */
#include "gridtoolbar/toolbar.h"

#include "gridtoolbar/toolbaractions.h"
#include "platform/controls.h"
#include "shell/texts.h"

#include <QPointer>
#include <QPushButton>
#include <QTableView>

namespace gridtoolbar {

using shell::T;

namespace {

constexpr int kSize = 24;
constexpr int kFromBottom = 95;
constexpr int kFirstSlot = 131;   // slot 0 stands at W - 131
constexpr int kSlotStep = 29;     // 24 and a gap of 5

const char* const kNames[] = {"Pdf", "Csv", "Excel", "Print"};

QPushButton* imageButton(QWidget* window, const QString& name, const QString& image, const QString& toolTip)
{
    // The icon is 4 pixels smaller than the 24-pixel button, which leaves 20 by 20.
    QPushButton* button = platform::addButton(window, name, QString(), image, {0, 0, kSize, kSize}, toolTip);
    button->setIconSize(QSize(kSize - 4, kSize - 4));
    return button;
}

void place(QWidget* window, const QString& name, int column)
{
    // The search covers direct children only, so a control of the same name deeper down is never
    // moved; a name with no button does nothing. The hidden Pdf button is still placed.
    if (auto* button = window->findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly))
        button->move(column, window->height() - kFromBottom);
}

} // namespace

void ADDGRIDTOOLBAR(QTableView* grid, QWidget* window)
{
    // The QPointer becomes null when the grid is destroyed, while the lambdas live as long as
    // their context, the window, so each one checks it first.
    QPointer<QTableView> target(grid);
    imageButton(window, QStringLiteral("Pdf"), QStringLiteral("img24Pdf"), T.CTOOLTIPEXPORTTOPDF)->hide();
    QObject::connect(imageButton(window, QStringLiteral("Csv"), QStringLiteral("img24Txt"), T.CTOOLTIPEXPORTTOTXT),
                     &QPushButton::clicked, window, [window, target] { if (target) GRID2CSV(window, target); });
    QObject::connect(imageButton(window, QStringLiteral("Excel"), QStringLiteral("img24Excel"), T.CTOOLTIPEXPORTTOEXCEL),
                     &QPushButton::clicked, window, [window, target] { if (target) GRID2XLS(window, target); });
    QObject::connect(imageButton(window, QStringLiteral("Print"), QStringLiteral("img24Print"), T.CTOOLTIPPECATITABELA),
                     &QPushButton::clicked, window, [window, target] { if (target) PRINTGRID(window, target); });
    RESIZEGRIDTOOLBAR(window);
}

void RESIZEGRIDTOOLBAR(QWidget* window)
{
    // Example for W = 800: Pdf at 669, Csv at 698, Excel at 727, Print at 756, each 24 pixels
    // wide.
    for (int k = 0; k < 4; ++k)
        place(window, QLatin1String(kNames[k]), window->width() - kFirstSlot + kSlotStep * k);
}

void ADDTOGRIDTOOLBAR(QTableView*, QWidget* window, const QList<ToolbarButton>& buttons)
{
    for (const ToolbarButton& entry : buttons) {
        QPushButton* button = imageButton(window, entry.name, entry.image, entry.toolTip);
        // An entry with an empty action gets a button that does nothing when clicked.
        if (entry.action)
            QObject::connect(button, &QPushButton::clicked, window, entry.action);
    }
    RESIZETOGRIDTOOLBAR(window, buttons);
}

void RESIZETOGRIDTOOLBAR(QWidget* window, const QList<ToolbarButton>& buttons)
{
    for (qsizetype i = 0; i < buttons.size(); ++i)
        place(window, buttons.at(i).name, window->width() - kFirstSlot - kSlotStep * int(i + 1));
}

} // namespace gridtoolbar
