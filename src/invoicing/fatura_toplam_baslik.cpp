/*
 * Copies the results of the invoice arithmetic one by one into the header record, with no
 * arithmetic of its own. It has to run after ToplamHesapla has filled the totals and before the
 * header is saved, otherwise the header would go out with the values it held before. Header fields
 * that have no line here, such as the customer or the date, stay as they are.
 */
#include "invoicing/fatura_toplam_baslik.h"

#include "invoicing/fatura_record.h"
#include "stock/belge_hesap.h"

void ToplamlariFaturayaYaz(const FaturaToplamlari& t, FaturaBilgi& f) {
    f.FTopMiktar = t.FTopMiktar;
    f.FTopMiktar2 = t.FTopMiktar2;
    f.FTopMiktar3 = t.FTopMiktar3;
    f.FHacimtop = t.FHacimtop;
    f.FBrutagtop = t.FBrutagtop;
    f.FNetagtop = t.FNetagtop;
    f.Faratoplam = t.Faratoplam;
    f.Fsatisktop = t.Fsatisktop;
    f.Fsatiskor = t.Fsatiskor;
    f.Fsatisktop1 = t.Fsatisktop1;
    f.Fsatisktop2 = t.Fsatisktop2;
    f.Fsatisktop3 = t.Fsatisktop3;
    f.Fsatisktop4 = t.Fsatisktop4;
    f.Fsatisktop5 = t.Fsatisktop5;
    f.Fmalfaztop = t.Fmalfaztop;
    f.Fmalfazor = t.Fmalfazor;
    f.Fsoniskor1 = t.Fsoniskor1;
    f.Fsoniskor2 = t.Fsoniskor2;
    f.Fsoniskor3 = t.Fsoniskor3;
    f.Fsoniskor4 = t.Fsoniskor4;
    f.Fsoniskor5 = t.Fsoniskor5;
    f.Fsonisktop1 = t.Fsonisktop1;
    f.Fsonisktop2 = t.Fsonisktop2;
    f.Fsonisktop3 = t.Fsonisktop3;
    f.Fsonisktop4 = t.Fsonisktop4;
    f.Fsonisktop5 = t.Fsonisktop5;
    f.Fsoniskor = t.Fsoniskor;
    f.Fsonisktop = t.Fsonisktop;
    f.Ffatgisktop = t.Ffatgisktop;
    f.Ffatgiskor = t.Ffatgiskor;
    f.Fotvtop = t.Fotvtop;
    f.Fotvoran = t.Fotvoran;
    f.Fkdvmik1 = t.Fkdvmik1;
    f.Fkdvmik2 = t.Fkdvmik2;
    f.Fkdvmik3 = t.Fkdvmik3;
    f.Fkdvmik4 = t.Fkdvmik4;
    f.Fkdvmik5 = t.Fkdvmik5;
    f.Fkdvmatrah1 = t.Fkdvmatrah1;
    f.Fkdvmatrah2 = t.Fkdvmatrah2;
    f.Fkdvmatrah3 = t.Fkdvmatrah3;
    f.Fkdvmatrah4 = t.Fkdvmatrah4;
    f.Fkdvmatrah5 = t.Fkdvmatrah5;
    f.Fkdvtop = t.Fkdvtop;
    f.Fkdvoran = t.Fkdvoran;
    f.Ftevkifor = t.Ftevkifor;
    f.Fktevfpayda = t.Fktevfpayda;
    f.Ftevkiftut = t.Ftevkiftut;
    f.Versongid = t.Versongid;
    f.Ftutar = t.Ftutar;
    // Only these two pairs differ in name: EDoviz goes to Fdoviz and EDoviz2 to Fdoviz2.
    f.Fdoviz = t.EDoviz;
    f.Fdoviz2 = t.EDoviz2;
}
