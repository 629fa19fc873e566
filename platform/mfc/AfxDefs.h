// The framework's small shared definitions: diagnostics (ASSERT, VERIFY, TRACE), the
// exception macros of the 4.2 era (TRY / CATCH / END_CATCH over C++ exceptions of pointer
// type), POSITION for the collections and the marker macros that declarations carry.
// Deliberately absent: the debug memory tracker and the Dump/AssertValid machinery beyond
// empty members.
#pragma once

#include <cassert>

#include "windows.h"

#define afx_msg
#define AFX_MSG_CALL
#define AFX_EXT_CLASS
#define AFX_DATA
#define AFXAPI
#define AFX_CDECL
#define AFX_INLINE inline

#ifndef ASSERT
#define ASSERT(f) assert(f)
#endif
#define ASSERT_VALID(p) ((void)0)
#define ASSERT_KINDOF(class_name, object) ASSERT((object)->IsKindOf(RUNTIME_CLASS(class_name)))
#define VERIFY(f) ((void)(f))
#define TRACE(...) ((void)0)
#define TRACE0(s) ((void)0)
#define TRACE1(s, a) ((void)0)
#define TRACE2(s, a, b) ((void)0)
#define UNUSED(x) ((void)(x))
#define UNUSED_ALWAYS(x) ((void)(x))
#define DEBUG_NEW new

// Collections hand out positions as opaque pointers to their nodes.
struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

// The exception macros of the framework: exceptions travel as pointers to CException objects.
#define TRY try
#define CATCH(class_name, e) catch (class_name * e)
#define AND_CATCH(class_name, e) catch (class_name * e)
#define END_CATCH
#define CATCH_ALL(e) catch (CException * e)
#define AND_CATCH_ALL(e) catch (CException * e)
#define END_CATCH_ALL
#define THROW(e) throw e
#define THROW_LAST() throw
