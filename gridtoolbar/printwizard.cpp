// The grid print wizard behind the toolbar's print button: the user picks and orders the grid's
// visible columns, sets a title, a font size and the sheet's orientation, and previews the grid's
// rows in their current order, from where they are printed. The layout is kept per window and
// grid in the layout file and offered again the next time.
#include "gridtoolbar/gridprint.h"
#include "gridtoolbar/listgrid.h"
#include "gridtoolbar/listwindow.h"
#include "gridtoolbar/toolbaractions.h"

#include "platform/controls.h"
#include "platform/images.h"
#include "platform/messages.h"
#include "platform/seam.h"
#include "shell/texts.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>

#include <algorithm>

namespace gridtoolbar {

namespace {

using shell::T;

struct VisibleColumn {
    int logical;
    QString header;
    int place;          // among the grid's columns of the same header, from 1
    int sameHeader;     // how many columns of the grid have this header
    QString before;     // the header of the shown column to its left
};

// The columns the user sees, in the order the header shows them: hidden and width-0 columns
// hold keys and are never printed.
QList<VisibleColumn> visibleColumns(QTableView* grid)
{
    const QAbstractItemModel* model = grid->model();
    const QHeaderView* header = grid->horizontalHeader();
    // The layout keeps columns by their own headers: a sort indicator would make a column of
    // the last print a stranger after the next header click. A header the grid repeats ("Пауза"
    // of each shift) is told apart by its place among the columns of that header.
    QStringList headers;
    QList<int> place;
    for (int logical = 0; logical < model->columnCount(); ++logical) {
        headers << definedHeader(grid, logical);
        place << int(headers.count(headers.last()));
    }
    QList<VisibleColumn> list;
    QString before;
    for (int visual = 0; visual < model->columnCount(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || grid->isColumnHidden(logical) || grid->columnWidth(logical) <= 0)
            continue;
        const QString& name = headers.at(logical);
        list.append({logical, name, place.at(logical), int(headers.count(name)), before});
        before = name;
    }
    return list;
}

// The stored order laid over the grid's columns: a stored column is found by its header and
// its place among that header's columns, else (a file written before places were kept, or a
// grid that changed) as the first unused of that header; columns the layout does not know
// follow, printed, in grid order.
QList<QPair<VisibleColumn, bool>> arrange(const QList<VisibleColumn>& columns,
                                          const GridPrintLayout& layout)
{
    QList<QPair<VisibleColumn, bool>> out;
    QList<bool> used(columns.size(), false);
    const auto take = [&](const GridPrintColumn& stored, bool byPlace) {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const VisibleColumn& c = columns.at(i);
            if (!used.at(i) && c.header == stored.header && (!byPlace || c.place == stored.place)) {
                used[i] = true;
                out.append({c, stored.printed});
                return true;
            }
        }
        return false;
    };
    for (const GridPrintColumn& stored : layout.columns)
        if (!take(stored, true))
            take(stored, false);
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (!used.at(i))
            out.append({columns.at(i), true});
    return out;
}

// How the wizard's list names a column: a repeated header with its place among its kind
// (its tool-tip names the column to its left).
QString listedName(const VisibleColumn& c)
{
    if (c.sameHeader < 2)
        return c.header;
    return T.CVALUEKOLONAOD.arg(c.header).arg(c.place).arg(c.sameHeader);
}

class PrintWizard {
    static constexpr int logicalRole = Qt::UserRole;
    static constexpr int headerRole = Qt::UserRole + 1;
    static constexpr int placeRole = Qt::UserRole + 2;

public:
    PrintWizard(QWidget* window, QTableView* grid)
        : grid_(grid), dialog_(window),
          section_(layoutSection(window ? window->objectName() : QString(), grid->objectName()))
    {
        if (const auto* list = qobject_cast<const ListWindow*>(window)) {
            if (list->def().printHeading)
                heading_ = list->def().printHeading(*list);
            if (list->def().printClosingRow)
                closing_ = list->def().printClosingRow(*list);
        }
        build();
        GridPrintLayout layout;
        layout.title = window ? window->windowTitle() : QString();
        if (const auto stored = loadLayout(layoutFileName(), section_))
            layout = *stored;
        show(layout);
    }

    void run() { platform::seam().runModal(dialog_); }

private:
    void build()
    {
        using platform::Box;
        dialog_.setObjectName(QStringLiteral("frmPrintGrid"));
        dialog_.setWindowTitle(T.CTITPECATENJETABELA);
        dialog_.setWindowIcon(platform::icon(QStringLiteral("myIcon")));
        dialog_.setFixedSize(470, 420);

        platform::addLabel(&dialog_, QStringLiteral("lblPrintNaslov"), T.CVALUELBLNASLOV,
                           Box{10, 12, 150, 20});
        title_ = platform::addTextBox(&dialog_, QStringLiteral("txtPrintNaslov"),
                                      Box{160, 10, 300, 22},
                                      T.CTOOLTIPNASLOV, T.CVALUELBLNASLOV);

        platform::addLabel(&dialog_, QStringLiteral("lblPrintGolemina"),
                           T.CVALUELBLGOLEMINABUKVI, Box{10, 44, 150, 20});
        fontSize_ = new QSpinBox(&dialog_);
        fontSize_->setObjectName(QStringLiteral("spnPrintGolemina"));
        fontSize_->setGeometry(160, 42, 60, 22);
        fontSize_->setRange(minFontSize, maxFontSize);
        fontSize_->setAccessibleName(platform::accessibleFromLabel(T.CVALUELBLGOLEMINABUKVI));

        platform::addLabel(&dialog_, QStringLiteral("lblPrintPolozba"),
                           T.CVALUELBLPOLOZBALIST, Box{10, 76, 150, 20});
        landscape_ = new QRadioButton(T.COPTPEJZAZ, &dialog_);
        landscape_->setObjectName(QStringLiteral("optPrintPejzaz"));
        landscape_->setGeometry(160, 74, 100, 22);
        portrait_ = new QRadioButton(T.COPTPORTRET, &dialog_);
        portrait_->setObjectName(QStringLiteral("optPrintPortret"));
        portrait_->setGeometry(270, 74, 100, 22);
        auto* orientation = new QButtonGroup(&dialog_);
        orientation->addButton(landscape_);
        orientation->addButton(portrait_);

        platform::addLabel(&dialog_, QStringLiteral("lblPrintKoloni"), T.CVALUELBLKOLONI,
                           Box{10, 108, 150, 20});
        columns_ = new QListWidget(&dialog_);
        columns_->setObjectName(QStringLiteral("lstPrintKoloni"));
        columns_->setGeometry(10, 130, 340, 220);
        columns_->setToolTip(T.CTOOLTIPKOLONI);
        columns_->setAccessibleName(platform::accessibleFromLabel(T.CVALUELBLKOLONI));

        auto* up = platform::addButton(&dialog_, QStringLiteral("btnPrintNagore"),
                                       T.CCAPTIONNAGORE, QString(), Box{360, 130, 100, 30},
                                       T.CTOOLTIPNAGORE);
        auto* down = platform::addButton(&dialog_, QStringLiteral("btnPrintNadolu"),
                                         T.CCAPTIONNADOLU, QString(), Box{360, 166, 100, 30},
                                         T.CTOOLTIPNADOLU);
        auto* preview = platform::addButton(&dialog_, QStringLiteral("btnPrintPregled"),
                                            T.CCAPTIONPREGLED,
                                            QStringLiteral("img24Print"), Box{220, 370, 120, 35},
                                            T.CTOOLTIPPECATITABELA);
        auto* cancel = platform::addButton(&dialog_, QStringLiteral("btnCancel"),
                                           T.CCAPTIONOTKAZI, QStringLiteral("img24Cancel"),
                                           Box{350, 370, 110, 35}, T.CTOOLTIPOTKAZI);
        preview->setDefault(true);

        QObject::connect(up, &QPushButton::clicked, &dialog_, [this] { move(-1); });
        QObject::connect(down, &QPushButton::clicked, &dialog_, [this] { move(+1); });
        QObject::connect(preview, &QPushButton::clicked, &dialog_, [this] { PREVIEW(); });
        QObject::connect(cancel, &QPushButton::clicked, &dialog_, &QDialog::reject);
    }

    void show(const GridPrintLayout& layout)
    {
        title_->setText(layout.title);
        fontSize_->setValue(layout.fontSize);
        (layout.orientation == QPageLayout::Portrait ? portrait_ : landscape_)->setChecked(true);
        for (const auto& [column, printed] : arrange(visibleColumns(grid_), layout)) {
            auto* item = new QListWidgetItem(listedName(column), columns_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(printed ? Qt::Checked : Qt::Unchecked);
            item->setData(logicalRole, column.logical);
            item->setData(headerRole, column.header);
            item->setData(placeRole, column.place);
            if (column.sameHeader > 1)
                item->setToolTip(column.before.isEmpty()
                                     ? T.CTOOLTIPPRVAKOLONA
                                     : T.CTOOLTIPPOKOLONATA.arg(column.before));
        }
        if (columns_->count() > 0)
            columns_->setCurrentRow(0);
    }

    void move(int step)
    {
        const int row = columns_->currentRow();
        const int to = row + step;
        if (row < 0 || to < 0 || to >= columns_->count())
            return;
        QListWidgetItem* item = columns_->takeItem(row);
        columns_->insertItem(to, item);
        columns_->setCurrentRow(to);
    }

    GridPrintLayout layout() const
    {
        GridPrintLayout l;
        l.title = title_->text().trimmed();
        l.fontSize = fontSize_->value();
        l.orientation = portrait_->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape;
        for (int i = 0; i < columns_->count(); ++i) {
            const QListWidgetItem* item = columns_->item(i);
            l.columns.append({item->data(headerRole).toString(), item->checkState() == Qt::Checked,
                              item->data(placeRole).toInt()});
        }
        return l;
    }

    GridPrintJob job(const GridPrintLayout& l, QSizeF paper) const
    {
        GridPrintJob j;
        j.title = l.title;
        j.heading = heading_;
        j.fontSize = l.fontSize;
        j.paper = paper;
        QList<int> logical;
        for (int i = 0; i < columns_->count(); ++i) {
            const QListWidgetItem* item = columns_->item(i);
            if (item->checkState() != Qt::Checked)
                continue;
            logical << item->data(logicalRole).toInt();
            j.headers << item->data(headerRole).toString();
        }
        if (!closing_.isEmpty())
            for (const int column : std::as_const(logical))
                j.closing << closing_.value(column);
        // The rows in the order the grid shows them now, as it shows them, read from the grid
        // when they are measured and when their page is made: a year's list is not copied.
        const QAbstractItemModel* model = grid_->model();
        QList<int> shown;
        shown.reserve(model->rowCount());
        for (int r = 0; r < model->rowCount(); ++r)
            if (!grid_->isRowHidden(r))
                shown << r;
        j.rowCount = shown.size();
        // A list grid's cells are read from its list state, as its model shows them.
        if (const ListState* state = listState(grid_)) {
            j.cell = [state, shown, logical](qsizetype row, qsizetype column) {
                return state->cell(shown.at(row), logical.at(column));
            };
            return j;
        }
        j.cell = [model, shown, logical](qsizetype row, qsizetype column) {
            return model->index(shown.at(row), logical.at(column)).data(Qt::DisplayRole).toString();
        };
        return j;
    }

    // The preview button: keeps the layout, asks for the printer and shows the pages.
    void PREVIEW()
    {
        const GridPrintLayout l = layout();
        const bool anyColumn = std::any_of(l.columns.cbegin(), l.columns.cend(),
                                           [](const GridPrintColumn& c) { return c.printed; });
        if (!anyColumn) {
            platform::MsgInfo(T.CPORBAREMEDNAKOLONA,
                              T.CPORGRESKA);
            return;
        }
        if (!saveLayout(layoutFileName(), section_, l))
            platform::MsgStop(T.CPORNEMOZEZAPISERASPORED
                              + layoutFileName());

        QPrinter printer(QPrinter::HighResolution);
        platform::presetA4(printer, l.orientation);
        if (!platform::seam().choosePrinter(&dialog_, printer)) {
            platform::MsgStop(T.CPORNEMAPECATAR, T.CPORGRESKA);
            return;
        }
        // The pages are laid out for the paper the printer dialog settled on, and again for
        // another one chosen in the preview; its print goes to this printer without asking again.
        const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
        const platform::PrintDocument document = paginateGrid(job(l, paper));
        platform::seam().preview(&dialog_, document, printer);
        dialog_.accept();
    }

    QTableView* grid_;
    QDialog dialog_;
    QString section_;
    QLineEdit* title_ = nullptr;
    QSpinBox* fontSize_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QListWidget* columns_ = nullptr;
    QStringList heading_;
    QStringList closing_;   // by the grid's columns
};

} // namespace

void PRINTGRID(QWidget* window, QTableView* grid)
{
    if (!grid || !grid->model())
        return;
    PrintWizard wizard(window, grid);
    wizard.run();
}

} // namespace gridtoolbar
