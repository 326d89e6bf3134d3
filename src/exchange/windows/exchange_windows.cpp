#include "exchange/windows/exchange_windows.h"

#include "exchange/windows/tfdigerprbilgial.h"
#include "shell/mainform/window_registry.h"

namespace ormo::exchange {

void registerWindows() {
    DiyalogKaydet(QStringLiteral("TFDigerprbilgial"), [](QWidget* p) {
        TFDigerprbilgial F(p);
        F.exec();
    });
}

} // namespace ormo::exchange
