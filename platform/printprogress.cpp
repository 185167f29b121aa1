#include "platform/printprogress.h"

#include "platform/images.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {
PrintTexts texts;
// Events are let through at most this often (ms): often enough for the windows to stay
// painted and the button to answer at once, seldom enough to cost a year's print nothing.
constexpr qint64 eventsEvery = 40;
}

void setPrintTexts(const PrintTexts& replacement)
{
    texts = replacement;
}

const PrintTexts& printTexts()
{
    return texts;
}

ProgressWindow::ProgressWindow(QWidget* parent, const QString& title, int pageCount)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPrintProgress"));
    setWindowTitle(title);
    setWindowIcon(icon(QStringLiteral("myIcon")));
    setWindowModality(Qt::ApplicationModal);
    page_ = new QLabel(this);
    page_->setObjectName(QStringLiteral("lblPrintStranica"));
    page_->setTextFormat(Qt::PlainText);
    page_->setAlignment(Qt::AlignCenter);
    // Room for the widest count of this print, so the window keeps its size as the pages go.
    page_->setText(texts.page.arg(pageCount).arg(pageCount));
    page_->setMinimumWidth(page_->sizeHint().width() + 40);
    page_->setText(texts.page.arg(0).arg(pageCount));
    cancel_ = new QPushButton(icon(QStringLiteral("img16Cancel")), texts.cancel, this);
    cancel_->setObjectName(QStringLiteral("btnPrintOtkazi"));
    cancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(page_);
    layout->addLayout(buttons);
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
    show();
    clock_.start();
}

void ProgressWindow::reject()
{
    cancelled_ = true;
    cancel_->setEnabled(false);
}

bool ProgressWindow::nextPage(int page, int pageCount)
{
    page_->setText(texts.page.arg(page).arg(pageCount));
    const qint64 now = clock_.elapsed();
    if (lastEvents_ < 0 || now - lastEvents_ >= eventsEvery) {
        lastEvents_ = now;
        QApplication::processEvents();
    }
    return !cancelled_;
}

std::unique_ptr<PrintProgress> progressWindow(QWidget* parent, const QString& title, int pageCount)
{
    return std::make_unique<ProgressWindow>(parent, title, pageCount);
}

} // namespace platform
