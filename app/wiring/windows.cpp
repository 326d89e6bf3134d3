/*
 * Ties the window libraries of the areas to the shell in one place, so that only this code has to
 * include all their headers. installWindows installs the message windows and then hands the
 * registry one list of registration functions, passed by name and not called here. It runs before
 * ProgramiCalistir, which main calls last.
 */
#include "wiring/windows.h"

#include "accounts/windows/account_windows.h"
#include "appraisal/windows/appraisal_windows.h"
#include "cashbank/windows/cashbank_windows.h"
#include "cheques/windows/cheque_windows.h"
#include "exchange/windows/exchange_windows.h"
#include "instalments/windows/taksit_pencereleri.h"
#include "invoicing/windows/invoicing_windows.h"
#include "ledger/windows/ledger_windows.h"
#include "orders/windows/orders_windows.h"
#include "reporting/analiz/windows/analiz_pencereleri.h"
#include "reporting/windows/reporting_windows.h"
#include "shell/mainform/shell_windows.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ui/message_windows.h"
#include "staff/windows/hareketler/personel_hareket_pencereleri.h"
#include "staff/windows/personel_pencereleri.h"
#include "staff/windows/plasiyer/plasiyer_pencereleri.h"
#include "stock/windows/stock_windows.h"
#include "warehouse/windows/warehouse_windows.h"

namespace ormo::app {

void installWindows() {
    ormo::ui::installMessageWindows();
    // The whole list goes over in a single call, so a new group of windows is added here and not
    // by a second call elsewhere. An area may appear more than once: staff has three registration
    // functions and reporting two.
    AlanKayitlariniKur({ormo::shell::registerWindows, ormo::reporting::registerWindows,
                        ormo::accounts::registerWindows, ormo::cashbank::registerWindows,
                        ormo::cheques::registerWindows, ormo::stock::registerWindows,
                        ormo::invoicing::registerWindows, ormo::appraisal::registerWindows,
                        ormo::ledger::registerWindows, ormo::warehouse::registerWindows,
                        ormo::staff::registerWindows, ormo::orders::registerWindows,
                        ormo::staff::registerMovementWindows, ormo::staff::registerPlasiyerWindows,
                        ormo::instalments::registerWindows, ormo::exchange::registerWindows,
                        ormo::reporting::registerAnalysisWindows});
}

} // namespace ormo::app
