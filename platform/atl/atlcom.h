// ATL's object classes: CComObject and its relatives, class factories, CComCoClass,
// IDispatchImpl and ISupportErrorInfoImpl.
#pragma once

#include "atl_class_factory.h"
#include "atl_dispatch.h"
#include "atl_error.h"
#include "atl_object.h"
#include "atlbase.h"
