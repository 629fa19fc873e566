// COM and OLE Automation as the program and the components see them: one include for all of it.
#pragma once

#include "comerror.h"
#include "guiddef.h"
#include "oaidl.h"
#include "objbase.h"
#include "objidl.h"
#include "oleauto.h"
#include "typelib.h"
#include "dispatch_table.h"
#include "unknwn.h"
#include "wtypes.h"
