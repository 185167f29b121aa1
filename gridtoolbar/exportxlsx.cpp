// The toolbar's spreadsheet export: the grid is written as a new workbook in the user's
// temporary folder and handed to the desktop, which opens it in its spreadsheet program.
#include "gridtoolbar/exportcommon.h"
#include "gridtoolbar/gridread.h"
#include "gridtoolbar/listgrid.h"
#include "gridtoolbar/toolbaractions.h"
#include "gridtoolbar/workbook.h"

#include "platform/messages.h"
#include "platform/seam.h"
#include "shell/texts.h"

#include <QDir>
#include <QTableView>
#include <QTemporaryFile>
#include <QUrl>
#include <QWidget>

namespace gridtoolbar {

namespace {

// A new file of a name no other file has, so nothing of the user's is overwritten. It stays
// after the export: the spreadsheet program reads it, and the user may keep it.
QString newWorkbookPath()
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/Orvitane-XXXXXX.xlsx"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return file.fileName();
}

} // namespace

void GRID2XLS(QWidget* window, QTableView* grid)
{
    const GridReader reader(grid);
    if (reader.rowCount() == 0) {
        platform::MsgInfo(QString::fromUtf8(kNoDataToExport));
        return;
    }

    const QString path = newWorkbookPath();
    bool written = false;
    if (!path.isEmpty()) {
        const BusyCursor busy;
        // A list grid's columns say which of them hold numbers for the sheet.
        QList<ExportKind> kinds;
        if (const ListModel* model = listModel(grid))
            for (const ListColumn& column : model->columns())
                kinds.append(column.exportAs);
        written = writeWorkbook(window ? window->windowTitle() : QString(), reader.header(),
                                reader.rows(), path, kinds);
    }
    if (!written) {
        platform::MsgStop({shell::T.CPORNEMOZEZAPISETABELA,
                           QDir::toNativeSeparators(path.isEmpty() ? QDir::tempPath() : path),
                           QStringLiteral("!")});
        return;
    }
    if (!platform::seam().openUrl(QUrl::fromLocalFile(path)))
        platform::MsgInfo({shell::T.CPORNEMAPROGRAMAZATABELA,
                           QDir::toNativeSeparators(path), QStringLiteral(".")});
}

} // namespace gridtoolbar
