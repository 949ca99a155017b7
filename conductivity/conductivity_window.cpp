// The effective conductivity window frmHydCon.
