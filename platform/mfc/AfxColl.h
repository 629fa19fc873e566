// The typed collections of the framework, each a run-time class over the templates of
// AfxTempl.h: arrays of texts, pointers, objects and integers, lists of pointers, objects and
// texts, and the maps keyed by WORD, text and pointer.
#pragma once

#include "AfxTempl.h"

#define AFX_TYPED_COLLECTION(name, ...) \
  class name : public __VA_ARGS__ {      \
    DECLARE_DYNAMIC(name)                \
  };

AFX_TYPED_COLLECTION(CStringArray, CArray<CString, LPCSTR>)
AFX_TYPED_COLLECTION(CPtrArray, CArray<void*, void*>)
AFX_TYPED_COLLECTION(CObArray, CArray<CObject*, CObject*>)
AFX_TYPED_COLLECTION(CByteArray, CArray<BYTE, BYTE>)
AFX_TYPED_COLLECTION(CWordArray, CArray<WORD, WORD>)
AFX_TYPED_COLLECTION(CDWordArray, CArray<DWORD, DWORD>)
AFX_TYPED_COLLECTION(CUIntArray, CArray<UINT, UINT>)
AFX_TYPED_COLLECTION(CPtrList, CList<void*, void*>)
AFX_TYPED_COLLECTION(CObList, CList<CObject*, CObject*>)
AFX_TYPED_COLLECTION(CStringList, CList<CString, LPCSTR>)
AFX_TYPED_COLLECTION(CMapWordToPtr, CMap<WORD, WORD, void*, void*>)
AFX_TYPED_COLLECTION(CMapWordToOb, CMap<WORD, WORD, CObject*, CObject*>)
AFX_TYPED_COLLECTION(CMapPtrToPtr, CMap<void*, void*, void*, void*>)
AFX_TYPED_COLLECTION(CMapPtrToWord, CMap<void*, void*, WORD, WORD>)
AFX_TYPED_COLLECTION(CMapStringToPtr, CMap<CString, LPCSTR, void*, void*>)
AFX_TYPED_COLLECTION(CMapStringToOb, CMap<CString, LPCSTR, CObject*, CObject*>)
AFX_TYPED_COLLECTION(CMapStringToString, CMap<CString, LPCSTR, CString, LPCSTR>)

#undef AFX_TYPED_COLLECTION
