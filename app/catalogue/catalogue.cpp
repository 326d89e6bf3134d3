/*
 * Gathers what the areas' core libraries contribute to the shared shell code, so that the place
 * that uses a table declaration or a check does not have to include the area it comes from.
 * installCore passes functions by name and calls none of them itself: two lists of table
 * declarations go to the database catalogue, then one check from the appraisal area goes to
 * KodKullanimiKur. main runs it once, after the application object exists and before the windows
 * are installed and the program starts.
 */
#include "catalogue/catalogue.h"

#include "accounts/account_tables.h"
#include "appraisal/appraisal_tables.h"
#include "appraisal/degertalep.h"
#include "cashbank/cash_tables.h"
#include "cheques/cheque_tables.h"
#include "exchange/exchange_tables.h"
#include "exchange/web_ayarlari.h"
#include "instalments/taksit_tablolari.h"
#include "invoicing/fatura_baglanti_tables.h"
#include "invoicing/invoice_tables.h"
#include "ledger/hesplan_table.h"
#include "ledger/mali_tablo_tables.h"
#include "orders/order_tables.h"
#include "reporting/barkod_etiketleri.h"
#include "reporting/formlar.h"
#include "shell/data/duzhar.h"
#include "shell/definitions/definition_tables.h"
#include "shell/definitions/tip_turleri.h"
#include "shell/messages/hatamesaj_table.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/schema/company_entry_tables.h"
#include "shell/schema/database_catalogue.h"
#include "shell/schema/general_tables.h"
#include "shell/settings/settings_tables.h"
#include "shell/util/util_tables.h"
#include "staff/staff_tables.h"
#include "stock/batch_tables.h"
#include "stock/stock_tables.h"
#include "stock/variant_tables.h"
#include "warehouse/depofis_data.h"
#include "warehouse/production_tables.h"
#include "warehouse/sayim.h"

namespace ormo::app {

void installCore() {
    // The two brace lists are separate arguments, so a declaration must go into the right list as
    // well as the right place in it. Position is creation order: a declaration that relies on
    // another's tables belongs after it. Including an area's header is not enough, since a
    // function not named here never reaches the catalogue through this call.
    VeritabaniKatalogunuKur({GenelTablolariTanimla, HatamesajTablosuTanimla, FormTablolariTanimla,
                             BarkodEtiketTablosuTanimla, AnahtarSayacTablosuTanimla,
                             StandartHesapPlaniTablolariTanimla, MaliTabloTablolariTanimla},
                            {SirketGirisTablolariTanimla, DuzharTablosuTanimla,
                             OrtakRutinTablolariTanimla,  AyarTablolariTanimla,
                             KasaizinTablosuTanimla,      CariTablolariTanimla,
                             KasaTablolariTanimla,        StokTablolariTanimla,
                             RenkBedenTablolariTanimla,   LotTablolariTanimla,
                             FaturaTablolariTanimla,      FaturaBaglantiTablolariTanimla,
                             TanimTablolariTanimla,       SiparisIrsaliyeTablolariTanimla,
                             CekTablolariTanimla,         HesplanTablosuTanimla,
                             MuhasebeFisTablolariTanimla, DegerlemeTablolariTanimla,
                             PersonelTablosuTanimla,      UretimTablolariTanimla,
                             TaksitTablolariTanimla,      DepofisTablolariTanimla,
                             AktarimTablolariTanimla,     SayimTablolariTanimla,
                             WebTablolariTanimla});
    // Appraisal files keep the codes of their statuses, natures and report formats.
    KodKullanimiKur({DegerKoduKullaniliyor});
}

} // namespace ormo::app
