#include "shell/schema/database_catalogue.h"

#include "accounts/account_tables.h"
#include "appraisal/appraisal_tables.h"
#include "cashbank/cash_tables.h"
#include "cheques/cheque_tables.h"
#include "invoicing/fatura_baglanti_tables.h"
#include "invoicing/invoice_tables.h"
#include "ledger/hesplan_table.h"
#include "orders/order_tables.h"
#include "reporting/formlar.h"
#include "shell/data/duzhar.h"
#include "shell/definitions/definition_tables.h"
#include "shell/messages/hatamesaj_table.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/schema/company_entry_tables.h"
#include "shell/schema/general_tables.h"
#include "shell/settings/settings_tables.h"
#include "shell/util/util_tables.h"
#include "staff/staff_tables.h"
#include "stock/batch_tables.h"
#include "stock/stock_tables.h"
#include "stock/variant_tables.h"

ormo::db::Schema GenelVeritabaniSemasi() {
    ormo::db::Schema schema;
    GenelTablolariTanimla(schema);
    HatamesajTablosuTanimla(schema);
    FormTablolariTanimla(schema);
    return schema;
}

ormo::db::Schema SirketVeritabaniSemasi() {
    ormo::db::Schema schema;
    SirketGirisTablolariTanimla(schema);
    DuzharTablosuTanimla(schema);
    OrtakRutinTablolariTanimla(schema);
    AyarTablolariTanimla(schema);
    KasaizinTablosuTanimla(schema);
    CariTablolariTanimla(schema);
    KasaTablolariTanimla(schema);
    StokTablolariTanimla(schema);
    RenkBedenTablolariTanimla(schema);
    LotTablolariTanimla(schema);
    FaturaTablolariTanimla(schema);
    FaturaBaglantiTablolariTanimla(schema);
    TanimTablolariTanimla(schema);
    SiparisIrsaliyeTablolariTanimla(schema);
    CekTablolariTanimla(schema);
    HesplanTablosuTanimla(schema);
    DegerlemeTablolariTanimla(schema);
    PersonelTablosuTanimla(schema);
    return schema;
}
