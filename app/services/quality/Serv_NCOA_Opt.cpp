/*
 * Hands the base page its levels, selection field and description.
 */
#include "Serv_NCOA_Opt.h"

#include "quality_services.h"

Serv_NCOA_Opt::Serv_NCOA_Opt(CWnd* parent)
    : QualityOptionsPage(parent, {0, 23, 1, 3, 2}, &ServiceSelection::NCOA_OPT, IDS_QUALITY_DESC_CHANGE_OF_ADDRESS) {}
