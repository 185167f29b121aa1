// A list window's read of a long list while it is shown: the first screen of rows at once, the
// rest a slice at a time from the event loop, so that the window paints, scrolls and takes
// clicks meanwhile. One thread: the database connection is the program's one connection.
#include "gridtoolbar/listwindow.h"

#include "shell/texts.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

namespace gridtoolbar {

namespace {

// Rows enough for the first screen of the tallest window.
constexpr int kFirstScreenRows = 200;
// A slice reads rows this many at a time until its time is up, then lets the events in.
constexpr int kSliceRows = 2048;
constexpr qint64 kSliceMs = 40;
// The rows read come into the grid, and the count moves on, this often: each time the grid
// paints again, which would cost a fifth of the read if it came after every slice.
constexpr qint64 kShowEveryMs = 250;

} // namespace

void ListWindow::prepareReading()
{
    readTimer_ = new QTimer(this);
    readTimer_->setSingleShot(true);
    readTimer_->setInterval(0);
    connect(readTimer_, &QTimer::timeout, this, [this] { readSlice(false); });
    if (statusBar_) {
        readCount_ = new QLabel(statusBar_);
        readCount_->setObjectName(QStringLiteral("StatusReading"));
        readCount_->setTextFormat(Qt::PlainText);
        statusBar_->addPermanentWidget(readCount_);
        readCount_->hide();
    }
    for (QPushButton* button : buttons_)
        if (button)
            wholeList_.append(button);
    // The last row is not there yet: the search bar's Last waits too.
    for (const char* name : {"Csv", "Excel", "Print", "tbSearch", "Last"})
        if (QWidget* control = this->control(QLatin1String(name)))
            wholeList_.append(control);
}

void ListWindow::enableWholeList(bool enabled)
{
    const bool canDelete = !def_.deleteFrom.isEmpty() || bool(def_.remove);
    for (QWidget* control : std::as_const(wholeList_))
        control->setEnabled(enabled && (control != buttons_[2] || canDelete));
    grid_->horizontalHeader()->setSectionsClickable(enabled);
    if (readCount_) {
        showReadCount();
        readCount_->setVisible(!enabled);
    }
}

void ListWindow::showReadCount()
{
    if (!readCount_)
        return;
    readCount_->setText(shell::T.CSTATUSSEVCITUVA.arg(state().rowCount()));
    // The status bar is placed by hand: its items are laid out again for the longer text now,
    // not at the next pass of the events.
    if (statusBar_->layout())
        statusBar_->layout()->activate();
}

void ListWindow::startReading()
{
    ListModel* model = listModel(grid_);
    // As a reload: the row selected before is selected again once the list is read. A read
    // begun again over one still running keeps what the first one kept.
    if (!reading()) {
        const QList<int> selected = selectedRows();
        const bool hadSelection = !selected.isEmpty() && state().columnCount() > 0;
        selectAfterRead_ = hadSelection ? std::optional<QString>(state().cell(selected.first(), 0)) : std::nullopt;
    }
    reader_.reset();
    if (readTimer_)
        readTimer_->stop();
    // The reader is opened before the rows go: a short list read at once is read while the grid
    // still shows the rows it had.
    std::unique_ptr<RowReader> reader = def_.rows ? def_.rows(*this) : nullptr;
    model->beginLoad();
    reader_ = std::move(reader);
    if (!reader_) {
        endReading();
        return;
    }
    readSlice(true);
    if (reading())
        enableWholeList(false);
}

void ListWindow::readSlice(bool firstScreen)
{
    if (!reader_)
        return;
    ListModel* model = listModel(grid_);
    const RowSink sink = model->sink();
    QElapsedTimer clock;
    clock.start();
    RowReader::Read read = RowReader::Read::More;
    if (firstScreen)
        read = reader_->read(kFirstScreenRows, sink);
    else
        do
            read = reader_->read(kSliceRows, sink);
        while (read == RowReader::Read::More && clock.elapsed() < kSliceMs);
    if (read == RowReader::Read::Failed) {
        // The reader has said why; the rows read before would look like the whole list.
        model->dropLoaded();
        endReading();
        return;
    }
    if (read == RowReader::Read::Done) {
        endReading();
        return;
    }
    if (!readTimer_)
        prepareReading();
    if (firstScreen || shownSince_.elapsed() >= kShowEveryMs) {
        model->showRead();
        showReadCount();
        shownSince_.start();
    }
    readTimer_->start();
}

void ListWindow::endReading()
{
    reader_.reset();
    listModel(grid_)->endLoad();
    // A list read whole at once held nothing back.
    if (readTimer_) {
        readTimer_->stop();
        enableWholeList(true);
    }
    // A row the user chose while the rows came in stays chosen; otherwise the one selected
    // before the read, where it now stands.
    if (selectedRows().isEmpty() && selectAfterRead_) {
        const int row = state().findRow(0, *selectAfterRead_);
        selectRow(row >= 0 ? std::optional<int>(row) : std::nullopt);
    } else if (const QList<int> selected = selectedRows(); !selected.isEmpty()) {
        grid_->scrollTo(grid_->model()->index(selected.first(), grid_->currentIndex().column()));
    }
    selectAfterRead_.reset();
    layOut();
}

} // namespace gridtoolbar
