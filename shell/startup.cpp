#include "shell/startup.h"

#include <QApplication>

namespace shell {

int MAIN(int argc, char** argv)
{
    QApplication app(argc, argv);
    return 0;
}

} // namespace shell
