#include "shell/udfs.h"

#include "shell/texts.h"

#include <QLabel>
#include <QStatusBar>

namespace shell {

QStatusBar* STATUSBARB(QWidget* window)
{
    auto* bar = new QStatusBar(window);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    auto* item = new QLabel(bar);
    item->setObjectName(QStringLiteral("StatusItem1"));
    item->setTextFormat(Qt::PlainText);
    item->setText(T.CSTATUSITEM);
    bar->addWidget(item);
    return bar;
}

} // namespace shell
