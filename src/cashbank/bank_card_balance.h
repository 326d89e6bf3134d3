#pragma once

namespace ormo::db {
class Query;
}

// Adds Tutar to the card amounts blocked at bank Banka (Bankalar.Kkartbak); negative subtracts.
// A key of 0 names no bank and changes nothing.
void BankaKkartBakiyeEkle(ormo::db::Query& Sorgu, int Banka, double Tutar);
