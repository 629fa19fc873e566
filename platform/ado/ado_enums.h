// The ADO enumerations the program names, with ADO's numbers.
#pragma once

// Recordset::Open takes a cursor type and a lock type but ignores both; whether rows can be
// changed depends on the provider alone.
enum CursorTypeEnum { adOpenUnspecified = -1, adOpenForwardOnly = 0, adOpenKeyset = 1, adOpenDynamic = 2, adOpenStatic = 3 };
enum LockTypeEnum { adLockUnspecified = -1, adLockReadOnly = 1, adLockPessimistic = 2, adLockOptimistic = 3, adLockBatchOptimistic = 4 };
enum CommandTypeEnum { adCmdUnspecified = -1, adCmdText = 1, adCmdTable = 2, adCmdStoredProc = 4, adCmdUnknown = 8 };
enum ConnectOptionEnum { adConnectUnspecified = -1, adAsyncConnect = 16 };
// The one schema Connection::OpenSchema answers; another value is refused with
// adErrFeatureNotAvailable.
enum SchemaEnum { adSchemaTables = 20 };
enum AffectEnum { adAffectCurrent = 1 };
enum ObjectStateEnum { adStateClosed = 0, adStateOpen = 1 };
enum ConnectModeEnum { adModeUnknown = 0, adModeRead = 1, adModeWrite = 2, adModeReadWrite = 3 };
// Recordset::Supports can be true for adDelete and adUpdate only, and then only over a writable
// provider.
enum CursorOptionEnum { adDelete = 0x01000800, adUpdate = 0x01008000, adAddNew = 0x01000400 };

// A column's type steers both directions: cellFromValue picks the kind of cell to store by it, and
// variantTypeFor the VARIANT type a number is read back as.
enum DataTypeEnum {
  adEmpty = 0,
  adSmallInt = 2,
  adInteger = 3,
  adSingle = 4,
  adDouble = 5,
  adCurrency = 6,
  adDate = 7,
  adBSTR = 8,
  adIDispatch = 9,
  adError = 10,
  adBoolean = 11,
  adVariant = 12,
  adIUnknown = 13,
  adDecimal = 14,
  adTinyInt = 16,
  adUnsignedTinyInt = 17,
  adUnsignedSmallInt = 18,
  adUnsignedInt = 19,
  adBigInt = 20,
  adUnsignedBigInt = 21,
  adFileTime = 64,
  adGUID = 72,
  adBinary = 128,
  adChar = 129,
  adWChar = 130,
  adNumeric = 131,
  adUserDefined = 132,
  adDBDate = 133,
  adDBTime = 134,
  adDBTimeStamp = 135,
  adChapter = 136,
  adPropVariant = 138,
  adVarNumeric = 139,
  adVarChar = 200,
  adLongVarChar = 201,
  adVarWChar = 202,
  adLongVarWChar = 203,
  adVarBinary = 204,
  adLongVarBinary = 205,
  adArray = 0x2000
};
