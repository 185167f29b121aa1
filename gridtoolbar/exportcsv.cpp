// The toolbar's CSV export: asks for the file, checks, writes, reports.
#include "gridtoolbar/csv.h"
#include "gridtoolbar/exportcommon.h"
#include "gridtoolbar/gridread.h"
#include "gridtoolbar/toolbaractions.h"

#include "platform/messages.h"
#include "platform/seam.h"
#include "shell/texts.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTableView>

namespace gridtoolbar {

using shell::T;

void GRID2CSV(QWidget* window, QTableView* grid)
{
    const QString title = T.CTOOLTIPEXPORTTOCSV;
    const QString chosen = platform::seam().saveFileName(
        window, title, QString(), QStringLiteral("Comma Separated Value Files (*.csv)"));
    if (chosen.trimmed().isEmpty())
        return;
    const QString fileName = csvFileName(chosen);

    if (QFileInfo::exists(fileName)
        && !platform::MsgYesNo(QStringLiteral("Are you sure to overwrite?"), title))
        return;

    const GridReader reader(grid);
    if (reader.rowCount() == 0) {
        platform::MsgInfo(QString::fromUtf8(kNoDataToExport));
        return;
    }

    // The lines go to a temporary file beside the target, which replaces the target only once
    // every line is written: a failed export never leaves a cut-off file or loses the old one.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        platform::MsgStop({QStringLiteral("The file "),
                           QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()),
                           QStringLiteral(" can't be created!")});
        return;
    }
    bool saved = false;
    {
        const BusyCursor busy;
        saved = writeCsv(file, reader.header(), reader.rows());
        if (!saved)
            file.cancelWriting();      // commit then removes the temporary file
        saved = file.commit() && saved;
    }
    if (saved)
        platform::MsgInfo(QStringLiteral("Exported Successfully!"));
    else
        platform::MsgStop(QStringLiteral("Error in saving!"));
}

} // namespace gridtoolbar
