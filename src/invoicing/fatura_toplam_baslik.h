#pragma once

struct FaturaBilgi;
struct FaturaToplamlari;

// The totals of the invoice arithmetic into the header record that the save writes.
void ToplamlariFaturayaYaz(const FaturaToplamlari& t, FaturaBilgi& f);
