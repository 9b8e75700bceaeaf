#pragma once
// The FE-KAP pages: the capital-income list's output, and what the output
// of the creditable taxes adds into the same pages after it.

#include "euro.h"

#include <functional>

class DatenBase;
class FormularType;
class Gef0004a_;

/// The creditable taxes of one column of the FE-KAP pages: lines 25 to 27
/// and the ZIV amount.
struct KapAnrechnung {
    EuroType kapitalertragsteuer;
    EuroType solidaritaetszuschlag;
    EuroType kirchensteuer;
    EuroType ziv;
};

/// The creditable-taxes output on the FE-KAP pages (called from the
/// creditable-taxes form's Formular, after the capital-income output): the
/// same run from page 1, five active partners to a page in the partner
/// list's order. The partnership's amounts `gesellschaft` are added into
/// column 0 and directory entry 0 of page 1, each partner's amounts
/// (`partner`) into its column and, for the ZIV amount, its directory
/// entry; the FE-KAP page counter is raised to the last page used. Nothing
/// is written without an active partner or in EST1D mode. `quelle` ties the
/// pages it begins to the creditable-taxes form.
void fekapAnrechnungAusgeben(FormularType& form, DatenBase* quelle, const KapAnrechnung& gesellschaft,
                             const std::function<KapAnrechnung(Gef0004a_&)>& partner);
