// Ids of the printed forms' pictures: the processing acknowledgement form's logo and the
// order form's footer.
#pragma once

#define IDB_ACKNOWLEDGEMENT_LOGO 489
#define IDB_ORDER_FORM_FOOTER 646
