<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="LBLExit">
        <source>LBLExit</source>
        <translation>Salir</translation>
    </message>
    <message id="LBLBack">
        <source>LBLBack</source>
        <translation>Atrás</translation>
    </message>
    <message id="LBLSaveforlater">
        <source>LBLSaveforlater</source>
        <translation>Guardar como borrador</translation>
    </message>
    <message id="LBLSaveandnext">
        <source>LBLSaveandnext</source>
        <translation>Guardar y continuar</translation>
    </message>
    <message id="LBLNext">
        <source>LBLNext</source>
        <translation>Siguiente</translation>
    </message>
    <message id="LBLWelcometo">
        <source>LBLWelcometo</source>
        <translation>Bienvenido a </translation>
    </message>
    <message id="LBLTulvotitle">
        <source>LBLTulvotitle</source>
        <translation>Tulvo de Brivane</translation>
    </message>
    <message id="LBLTULVO">
        <source>LBLTULVO</source>
        <translation>Tulvo</translation>
    </message>
    <message id="LBLPoweredby">
        <source>LBLPoweredby</source>
        <translation>Desarrollado por </translation>
    </message>
    <message id="LBLSave">
        <source>LBLSave</source>
        <translation>Guardar</translation>
    </message>
    <message id="LBLClear">
        <source>LBLClear</source>
        <translation>Borrar</translation>
    </message>
    <message id="LBLPencolor">
        <source>LBLPencolor</source>
        <translation>Color del lápiz</translation>
    </message>
    <message id="LBLSignpadtitle">
        <source>LBLSignpadtitle</source>
        <translation>Panel de firma</translation>
    </message>
    <message id="LBLSignaturebutton">
        <source>LBLSignaturebutton</source>
        <translation>Firmar</translation>
    </message>
    <message id="LBLPassword">
        <source>LBLPassword</source>
        <translation>Contraseña</translation>
    </message>
    <message id="LBLDashboard">
        <source>LBLDashboard</source>
        <translation>Panel</translation>
    </message>
    <message id="LBLLogbook">
        <source>LBLLogbook</source>
        <translation>Libro de registro</translation>
    </message>
    <message id="LBLDatabase">
        <source>LBLDatabase</source>
        <translation>Base de datos</translation>
    </message>
    <message id="LBLSettings">
        <source>LBLSettings</source>
        <translation>Configuración</translation>
    </message>
    <message id="LBLLogin">
        <source>LBLLogin</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="LBLLogout">
        <source>LBLLogout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="LBLNewqualification">
        <source>LBLNewqualification</source>
        <translation>Proceso de cualificación</translation>
    </message>
    <message id="LBLProceed">
        <source>LBLProceed</source>
        <translation>Continuar</translation>
    </message>
    <message id="LBLSuccess">
        <source>LBLSuccess</source>
        <translation>¡Éxito!</translation>
    </message>
    <message id="LBLAlert">
        <source>LBLAlert</source>
        <translation>¡Atención!</translation>
    </message>
    <message id="LBLGeneratepdf">
        <source>LBLGeneratepdf</source>
        <translation>Generar PDF</translation>
    </message>
    <message id="LBLCreatelogbooksucces1">
        <source>LBLCreatelogbooksucces1</source>
        <translation>El libro de registro </translation>
    </message>
    <message id="LBLCreatelogbooksucces2">
        <source>LBLCreatelogbooksucces2</source>
        <translation> se ha activado</translation>
    </message>
    <message id="LBLCreatelogbooksucces3">
        <source>LBLCreatelogbooksucces3</source>
        <translation>y está listo para la cualificación</translation>
    </message>
    <message id="LBLOkay">
        <source>LBLOkay</source>
        <translation>Aceptar</translation>
    </message>
    <message id="LBLConfirmation">
        <source>LBLConfirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message id="LBLExitconfirmation1">
        <source>LBLExitconfirmation1</source>
        <translation>El proceso no se ha guardado,</translation>
    </message>
    <message id="LBLExitconfirmation2">
        <source>LBLExitconfirmation2</source>
        <translation>¿desea salir?</translation>
    </message>
    <message id="LBLReviewerssignatureforinstallationqualification">
        <source>LBLReviewerssignatureforinstallationqualification</source>
        <translation>Firma del revisor para la cualificación de la instalación</translation>
    </message>
    <message id="LBLReviewersfirstname">
        <source>LBLReviewersfirstname</source>
        <translation>Nombre del revisor</translation>
    </message>
    <message id="LBLEnterthereviewersfirstname">
        <source>LBLEnterthereviewersfirstname</source>
        <translation>Introduzca el nombre del revisor</translation>
    </message>
    <message id="LBLReviewerslastname">
        <source>LBLReviewerslastname</source>
        <translation>Apellido del revisor</translation>
    </message>
    <message id="LBLEnterthereviewerslastname">
        <source>LBLEnterthereviewerslastname</source>
        <translation>Introduzca el apellido del revisor</translation>
    </message>
    <message id="LBLDesignation">
        <source>LBLDesignation</source>
        <translation>Cargo</translation>
    </message>
    <message id="LBLEnterthedesignationofthereviewer">
        <source>LBLEnterthedesignationofthereviewer</source>
        <translation>Introduzca el cargo del revisor</translation>
    </message>
    <message id="LBLSignhere">
        <source>LBLSignhere</source>
        <translation>Firme aquí</translation>
    </message>
    <message id="LBLSignature">
        <source>LBLSignature</source>
        <translation>Firma</translation>
    </message>
    <message id="LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures">
        <source>LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures</source>
        <translation>Al firmar este documento con una firma electrónica, acepto que dicha
firma tenga la misma validez que una firma manuscrita</translation>
    </message>
    <message id="LBLCancel">
        <source>LBLCancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="LBLSubmit">
        <source>LBLSubmit</source>
        <translation>Enviar</translation>
    </message>
    <message id="LBLDone">
        <source>LBLDone</source>
        <translation>Hecho</translation>
    </message>
    <message id="LBLYes">
        <source>LBLYes</source>
        <translation>Sí</translation>
    </message>
    <message id="LBLNo">
        <source>LBLNo</source>
        <translation>No</translation>
    </message>
    <message id="LBLNA">
        <source>LBLNA</source>
        <translation>N/D</translation>
    </message>
    <message id="LBLWithreservations">
        <source>LBLWithreservations</source>
        <translation>Con reservas</translation>
    </message>
    <message id="LBLStable">
        <source>LBLStable</source>
        <translation>Estable</translation>
    </message>
    <message id="LBLVerystable">
        <source>LBLVerystable</source>
        <translation>Muy estable</translation>
    </message>
    <message id="LBLUnstable">
        <source>LBLUnstable</source>
        <translation>Inestable</translation>
    </message>
    <message id="LBLVeryunstable">
        <source>LBLVeryunstable</source>
        <translation>Muy inestable</translation>
    </message>
    <message id="LBLCreatedby">
        <source>LBLCreatedby</source>
        <translation>Creado por</translation>
    </message>
    <message id="LBLEnterweighingrange">
        <source>LBLEnterweighingrange</source>
        <translation>Introduzca el rango de pesaje</translation>
    </message>
    <message id="ERREnterweighingrange">
        <source>ERREnterweighingrange</source>
        <translation>Introduzca el rango de pesaje</translation>
    </message>
    <message id="LBLDaily">
        <source>LBLDaily</source>
        <translation>Diario</translation>
    </message>
    <message id="LBLWeekly">
        <source>LBLWeekly</source>
        <translation>Semanal</translation>
    </message>
    <message id="LBLMonthly">
        <source>LBLMonthly</source>
        <translation>Mensual</translation>
    </message>
    <message id="LBLYearly">
        <source>LBLYearly</source>
        <translation>Anual</translation>
    </message>
    <message id="LBLDatahasbeensavedsuccessfully">
        <source>LBLDatahasbeensavedsuccessfully</source>
        <translation>Los datos se han guardado correctamente</translation>
    </message>
    <message id="LBLPleaseprovideinputfortherequiredfields">
        <source>LBLPleaseprovideinputfortherequiredfields</source>
        <translation>Rellene los campos obligatorios</translation>
    </message>
    <message id="LBLEdit">
        <source>LBLEdit</source>
        <translation>Editar</translation>
    </message>
    <message id="LBLDelete">
        <source>LBLDelete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="LBLView">
        <source>LBLView</source>
        <translation>Ver</translation>
    </message>
    <message id="LBLDate">
        <source>LBLDate</source>
        <translation>Fecha</translation>
    </message>
    <message id="LBLCreateddate">
        <source>LBLCreateddate</source>
        <translation>Fecha de creación</translation>
    </message>
    <message id="LBLQualificationofficer">
        <source>LBLQualificationofficer</source>
        <translation>Responsable de la cualificación</translation>
    </message>
    <message id="LBLCustomer">
        <source>LBLCustomer</source>
        <translation>Cliente</translation>
    </message>
    <message id="LBLParagraph">
        <source>LBLParagraph</source>
        <translation>Párrafo/página</translation>
    </message>
    <message id="LBLEnterPage">
        <source>LBLEnterPage</source>
        <translation>Introduzca el párrafo/la página</translation>
    </message>
    <message id="ERREnterpage">
        <source>ERREnterpage</source>
        <translation>Introduzca el párrafo/la página</translation>
    </message>
    <message id="LBLDeviationeliminated">
        <source>LBLDeviationeliminated</source>
        <translation>Desviación eliminada</translation>
    </message>
    <message id="ERREnterdeviationeliminated">
        <source>ERREnterdeviationeliminated</source>
        <translation>Indique si la desviación se ha eliminado</translation>
    </message>
    <message id="LBLCustomerconfirm">
        <source>LBLCustomerconfirm</source>
        <translation>Confirmación del cliente</translation>
    </message>
    <message id="ERRCustomerconfirm">
        <source>ERRCustomerconfirm</source>
        <translation>Indique cómo se ha resuelto la desviación</translation>
    </message>
    <message id="LBLResolvedby">
        <source>LBLResolvedby</source>
        <translation>Resuelto por</translation>
    </message>
    <message id="ERREnterresolvedby">
        <source>ERREnterresolvedby</source>
        <translation>Indique quién ha resuelto la desviación</translation>
    </message>
    <message id="LBLHelpinfo">
        <source>LBLHelpinfo</source>
        <translation>Ayuda</translation>
    </message>
    <message id="LBLMaximize">
        <source>LBLMaximize</source>
        <translation>Maximizar</translation>
    </message>
    <message id="LBLMinimize">
        <source>LBLMinimize</source>
        <translation>Minimizar</translation>
    </message>
    <message id="LBLNomqrecords">
        <source>LBLNomqrecords</source>
        <translation>Todavía no se ha realizado ninguna cualificación de mantenimiento</translation>
    </message>
    <message id="LBLNorqrecords">
        <source>LBLNorqrecords</source>
        <translation>Todavía no se ha realizado ninguna cualificación de reparación</translation>
    </message>
    <message id="ERREntertesttitle">
        <source>ERREntertesttitle</source>
        <translation>Introduzca el título de la prueba</translation>
    </message>
    <message id="ERREnterperformancestate">
        <source>ERREnterperformancestate</source>
        <translation>Introduzca el estado de ejecución</translation>
    </message>
    <message id="ERREntercalibratecertificatenum">
        <source>ERREntercalibratecertificatenum</source>
        <translation>Introduzca el número del certificado de calibración</translation>
    </message>
    <message id="LBLAddmetrologicaltest">
        <source>LBLAddmetrologicaltest</source>
        <translation>Añadir prueba metrológica</translation>
    </message>
    <message id="LBLStatus">
        <source>LBLStatus</source>
        <translation>Estado</translation>
    </message>
    <message id="LBLPleaseprovidecertficate">
        <source>LBLPleaseprovidecertficate</source>
        <translation>Cargue el certificado USP y DAkkS</translation>
    </message>
    <message id="LBLTestdescription">
        <source>LBLTestdescription</source>
        <translation>Descripción de la prueba</translation>
    </message>
    <message id="LBLAcceptancecriterion">
        <source>LBLAcceptancecriterion</source>
        <translation>Criterio de aceptación</translation>
    </message>
    <message id="LBLMinimuminitialweight">
        <source>LBLMinimuminitialweight</source>
        <translation>Pesada mínima</translation>
    </message>
    <message id="LBLDAkkScalibrationcertificateissued">
        <source>LBLDAkkScalibrationcertificateissued</source>
        <translation>Certificado de calibración DAkkS emitido</translation>
    </message>
    <message id="LBLMeasuringdetermined">
        <source>LBLMeasuringdetermined</source>
        <translation>Incertidumbre de medición determinada</translation>
    </message>
    <message id="LBLTracebilityofbalance">
        <source>LBLTracebilityofbalance</source>
        <translation>Trazabilidad de la balanza</translation>
    </message>
    <message id="LBLAppliesmeasuringdetermined">
        <source>LBLAppliesmeasuringdetermined</source>
        <translation>Aplica: incertidumbre de medición determinada</translation>
    </message>
    <message id="LBLAppliestracebilityofbalance">
        <source>LBLAppliestracebilityofbalance</source>
        <translation>Aplica: trazabilidad de la balanza</translation>
    </message>
    <message id="LBLRegister">
        <source>LBLRegister</source>
        <translation>Registrarse</translation>
    </message>
    <message id="LBLClicktosave">
        <source>LBLClicktosave</source>
        <translation>Haga clic aquí para guardar los cambios</translation>
    </message>
    <message id="LBLClicktoedit">
        <source>LBLClicktoedit</source>
        <translation>Haga clic aquí para editar el campo</translation>
    </message>
    <message id="LBLClicktosee">
        <source>LBLClicktosee</source>
        <translation>Haga clic aquí para ver el historial de cambios</translation>
    </message>
    <message id="LBLAddcomments">
        <source>LBLAddcomments</source>
        <translation>Añadir comentarios</translation>
    </message>
    <message id="Entercomments">
        <source>Entercomments</source>
        <translation>Introduzca comentarios</translation>
    </message>
    <message id="LBLComments">
        <source>LBLComments</source>
        <translation>Comentarios</translation>
    </message>
    <message id="ERREntercomments">
        <source>ERREntercomments</source>
        <translation>Introduzca un comentario</translation>
    </message>
    <message id="LBLSwitchtoeditmode">
        <source>LBLSwitchtoeditmode</source>
        <translation>Cambiar al modo de edición</translation>
    </message>
    <message id="LBLSwitchtoviewmode">
        <source>LBLSwitchtoviewmode</source>
        <translation>Cambiar al modo de visualización</translation>
    </message>
    <message id="LBLActions">
        <source>LBLActions</source>
        <translation>Acciones</translation>
    </message>
    <message id="LBLDatepattern">
        <source>LBLDatepattern</source>
        <translation>DD-MM-AAAA</translation>
    </message>
    <message id="LBLLoading">
        <source>LBLLoading</source>
        <translation>Cargando...</translation>
    </message>
    <message id="LBLCLearall">
        <source>LBLCLearall</source>
        <translation>Borrar todo</translation>
    </message>
    <message id="LBLGeneratelogbook">
        <source>LBLGeneratelogbook</source>
        <translation>Generar libro de registro</translation>
    </message>
    <message id="LBLLanguage">
        <source>LBLLanguage</source>
        <translation>Idioma</translation>
    </message>
    <message id="LBLQualificationstatus">
        <source>LBLQualificationstatus</source>
        <translation>Estado de la cualificación</translation>
    </message>
    <message id="LBLThisisrequiredfield">
        <source>LBLThisisrequiredfield</source>
        <translation>Este campo es obligatorio</translation>
    </message>
    <message id="LBLProceedonline">
        <source>LBLProceedonline</source>
        <translation>Continuar en línea</translation>
    </message>
    <message id="LBLProceedoffline">
        <source>LBLProceedoffline</source>
        <translation>Continuar sin conexión</translation>
    </message>
    <message id="LBLMode">
        <source>LBLMode</source>
        <translation>Modo</translation>
    </message>
    <message id="LBLSynclogbook">
        <source>LBLSynclogbook</source>
        <translation>Sincronizar libro de registro</translation>
    </message>
    <message id="LBLDashboardOffline">
        <source>LBLDashboardOffline</source>
        <translation>Panel sin conexión</translation>
    </message>
    <message id="LBLDashboardOnline">
        <source>LBLDashboardOnline</source>
        <translation>Panel en línea</translation>
    </message>
    <message id="LBLApplicationmode">
        <source>LBLApplicationmode</source>
        <translation>Modo de la aplicación</translation>
    </message>
    <message id="ERREnteremailid">
        <source>ERREnteremailid</source>
        <translation>Introduzca la dirección de correo electrónico</translation>
    </message>
    <message id="LBLNointernet">
        <source>LBLNointernet</source>
        <translation>No hay conexión a internet</translation>
    </message>
    <message id="LBLDatahasbeensync">
        <source>LBLDatahasbeensync</source>
        <translation>Los datos se han sincronizado</translation>
    </message>
    <message id="LBLToThedatabase">
        <source>LBLToThedatabase</source>
        <translation>con la base de datos</translation>
    </message>
    <message id="LBLPleaseConnectToTheInternetToSync">
        <source>LBLPleaseConnectToTheInternetToSync</source>
        <translation>conéctese a internet para sincronizar</translation>
    </message>
    <message id="LBLSwitchToOnlineMode">
        <source>LBLSwitchToOnlineMode</source>
        <translation>Cambiar al modo en línea</translation>
    </message>
    <message id="LBLSwitchToOfflineMode">
        <source>LBLSwitchToOfflineMode</source>
        <translation>Cambiar al modo sin conexión</translation>
    </message>
    <message id="LBLEditMode">
        <source>LBLEditMode</source>
        <translation>Modo de edición</translation>
    </message>
    <message id="LBLNewValue">
        <source>LBLNewValue</source>
        <translation>Valor nuevo : </translation>
    </message>
    <message id="LBLOldValue">
        <source>LBLOldValue</source>
        <translation>Valor anterior : </translation>
    </message>
    <message id="LBLEditComments">
        <source>LBLEditComments</source>
        <translation>Comentarios : </translation>
    </message>
    <message id="LBLNone">
        <source>LBLNone</source>
        <translation>Ninguno</translation>
    </message>
    <message id="LBLDataHasBeenChangedSuccessfully">
        <source>LBLDataHasBeenChangedSuccessfully</source>
        <translation>Los datos se han modificado correctamente</translation>
    </message>
    <message id="LBLErrorwhileChangingTheData">
        <source>LBLErrorwhileChangingTheData</source>
        <translation>Error al modificar los datos</translation>
    </message>
    <message id="LBLPleaseConnectToTheInternetToLogin">
        <source>LBLPleaseConnectToTheInternetToLogin</source>
        <translation>conéctese a internet para iniciar sesión</translation>
    </message>
    <message id="LBLSomethingWentWrongPleaseContactTheAdministrator">
        <source>LBLSomethingWentWrongPleaseContactTheAdministrator</source>
        <translation>¡Algo ha salido mal! Póngase en contacto con el administrador</translation>
    </message>
    <message id="LBLSystemInternalError">
        <source>LBLSystemInternalError</source>
        <translation>Error interno del sistema; vuelva a intentarlo o póngase en contacto con el administrador</translation>
    </message>
    <message id="LBLInvalidDateFormat">
        <source>LBLInvalidDateFormat</source>
        <translation>Formato de fecha no válido (DD-MM-AAAA)</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDate</source>
        <translation>Introduzca la fecha actual o una fecha futura</translation>
    </message>
    <message id="LBLPleaseEnterTheCurrentDateOrPreviousDate">
        <source>LBLPleaseEnterTheCurrentDateOrPreviousDate</source>
        <translation>Introduzca la fecha actual o una fecha anterior</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDateWithinOneYearFromTheCurrentDate</source>
        <translation>Introduzca la fecha actual o una fecha futura dentro de un año a partir de hoy</translation>
    </message>
    <message id="LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate">
        <source>LBLPleaseEnterCurrentDateOrFutureDateWithinFiveYearsFromTheCurrentDate</source>
        <translation>Introduzca la fecha actual o una fecha futura dentro de cinco años a partir de hoy</translation>
    </message>
    <message id="LBLEnterTheDescription">
        <source>LBLEnterTheDescription</source>
        <translation>Introduzca la descripción</translation>
    </message>
    <message id="LBLDescription">
        <source>LBLDescription</source>
        <translation>Descripción</translation>
    </message>
    <message id="LBLViewsamplelogbook">
        <source>LBLViewsamplelogbook</source>
        <translation>Ver libro de registro de ejemplo</translation>
    </message>
    <message id="LBLAllowtheusertoviewsamplelogbook">
        <source>LBLAllowtheusertoviewsamplelogbook</source>
        <translation>Permitir al usuario ver el libro de registro de ejemplo</translation>
    </message>
    <message id="LBLNosamplelogbookavailable">
        <source>LBLNosamplelogbookavailable</source>
        <translation>El libro de registro de ejemplo no está disponible </translation>
    </message>
    <message id="LBLBasicqualificationsync">
        <source>LBLBasicqualificationsync</source>
        <translation>Sincronización de la cualificación básica</translation>
    </message>
    <message id="LBLMaintenancequalificationsync">
        <source>LBLMaintenancequalificationsync</source>
        <translation>Sincronización de la cualificación de mantenimiento</translation>
    </message>
    <message id="LBLRepairqualificationsync">
        <source>LBLRepairqualificationsync</source>
        <translation>Sincronización de la cualificación de reparación</translation>
    </message>
    <message id="LBLInternetConnectedsuccessfully">
        <source>LBLInternetConnectedsuccessfully</source>
        <translation>Conexión a internet establecida</translation>
    </message>
    <message id="LBLNoInternetConnectionAvailable">
        <source>LBLNoInternetConnectionAvailable</source>
        <translation>No hay conexión a internet disponible</translation>
    </message>
    <message id="LBLErrorduringcommunication">
        <source>LBLErrorduringcommunication</source>
        <translation>Error durante la comunicación</translation>
    </message>
    <message id="LBLSomethingwentwrong">
        <source>LBLSomethingwentwrong</source>
        <translation>Algo ha salido mal</translation>
    </message>
    <message id="LBLPleaseloginagain">
        <source>LBLPleaseloginagain</source>
        <translation>inicie sesión de nuevo</translation>
    </message>
    <message id="LBLInformation">
        <source>LBLInformation</source>
        <translation>Información</translation>
    </message>
    <message id="LBLDataBackupInfoMessage">
        <source>LBLDataBackupInfoMessage</source>
        <translation>Se han restaurado los datos no guardados de este paso</translation>
    </message>
    <message id="LBLSessionExpired">
        <source>LBLSessionExpired</source>
        <translation>Sesión caducada</translation>
    </message>
    <message id="LBLSessionExpiredLoginAgain">
        <source>LBLSessionExpiredLoginAgain</source>
        <translation>Su sesión ha caducado; inicie sesión de nuevo para continuar</translation>
    </message>
    <message id="ERREnterusernamechange">
        <source>ERREnterusernamechange</source>
        <translation>Introduzca el nombre de usuario</translation>
    </message>
    <message id="LogBook.LBLCreatenewqualification">
        <source>LogBook.LBLCreatenewqualification</source>
        <translation>Crear nueva cualificación</translation>
    </message>
    <message id="LogBook.LBLLogbookstart">
        <source>LogBook.LBLLogbookstart</source>
        <translation>Inicio del libro de registro</translation>
    </message>
    <message id="LogBook.LBLDocumentinformation">
        <source>LogBook.LBLDocumentinformation</source>
        <translation>Información del documento</translation>
    </message>
    <message id="LogBook.LBLEquipmentmanufacturername">
        <source>LogBook.LBLEquipmentmanufacturername</source>
        <translation>Nombre del fabricante del equipo</translation>
    </message>
    <message id="LogBook.LBLEnterEquipmentmanufacturername">
        <source>LogBook.LBLEnterEquipmentmanufacturername</source>
        <translation>Introduzca el nombre del fabricante del equipo</translation>
    </message>
    <message id="LogBook.ERREnterequipmentmanufacturername">
        <source>LogBook.ERREnterequipmentmanufacturername</source>
        <translation>Introduzca el nombre del fabricante</translation>
    </message>
    <message id="LogBook.LBLEquipmenttype">
        <source>LogBook.LBLEquipmenttype</source>
        <translation>Tipo de equipo</translation>
    </message>
    <message id="LogBook.LBLEnterEquipmenttype">
        <source>LogBook.LBLEnterEquipmenttype</source>
        <translation>Introduzca el tipo de equipo</translation>
    </message>
    <message id="LogBook.ERREnterequipmenttype">
        <source>LogBook.ERREnterequipmenttype</source>
        <translation>Introduzca el tipo de equipo</translation>
    </message>
    <message id="LogBook.LBLModel">
        <source>LogBook.LBLModel</source>
        <translation>Modelo</translation>
    </message>
    <message id="LogBook.LBLEnterModel">
        <source>LogBook.LBLEnterModel</source>
        <translation>Introduzca el modelo</translation>
    </message>
    <message id="LogBook.ERREnterModel">
        <source>LogBook.ERREnterModel</source>
        <translation>Introduzca el modelo</translation>
    </message>
    <message id="LogBook.LBLEquipmentserialnumber">
        <source>LogBook.LBLEquipmentserialnumber</source>
        <translation>Número de serie del equipo</translation>
    </message>
    <message id="LogBook.LBLEnterequipmentserialnumber">
        <source>LogBook.LBLEnterequipmentserialnumber</source>
        <translation>Introduzca el número de serie del equipo</translation>
    </message>
    <message id="LogBook.ERREnterequipmentserialnumber">
        <source>LogBook.ERREnterequipmentserialnumber</source>
        <translation>Introduzca el número de serie del equipo</translation>
    </message>
    <message id="LogBook.LBLInventorynumber">
        <source>LogBook.LBLInventorynumber</source>
        <translation>Número de inventario</translation>
    </message>
    <message id="LogBook.LBLEnterInventorynumber">
        <source>LogBook.LBLEnterInventorynumber</source>
        <translation>Introduzca el número de inventario</translation>
    </message>
    <message id="LogBook.ERREnterinventorynumber">
        <source>LogBook.ERREnterinventorynumber</source>
        <translation>Introduzca el número de inventario</translation>
    </message>
    <message id="LogBook.LBLCompanyname">
        <source>LogBook.LBLCompanyname</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message id="LogBook.LBLEnterCompanyname">
        <source>LogBook.LBLEnterCompanyname</source>
        <translation>Introduzca el nombre de la empresa</translation>
    </message>
    <message id="LogBook.ERREntercompanyname">
        <source>LogBook.ERREntercompanyname</source>
        <translation>Introduzca el nombre de la empresa</translation>
    </message>
    <message id="LogBook.LBLCompanyemailid">
        <source>LogBook.LBLCompanyemailid</source>
        <translation>Correo electrónico de la empresa</translation>
    </message>
    <message id="LogBook.LBLEnterCompanyemailid">
        <source>LogBook.LBLEnterCompanyemailid</source>
        <translation>Introduzca el correo electrónico de la empresa</translation>
    </message>
    <message id="LogBook.ERREntercompanyemailid">
        <source>LogBook.ERREntercompanyemailid</source>
        <translation>Introduzca el correo electrónico de la empresa</translation>
    </message>
    <message id="LogBook.ERRInvalidemail">
        <source>LogBook.ERRInvalidemail</source>
        <translation>Introduzca un correo electrónico válido</translation>
    </message>
    <message id="LogBook.LBLForerunnerlogbooknumber">
        <source>LogBook.LBLForerunnerlogbooknumber</source>
        <translation>Número del libro de registro anterior</translation>
    </message>
    <message id="LogBook.LBLEnterForerunnerlogbooknumber">
        <source>LogBook.LBLEnterForerunnerlogbooknumber</source>
        <translation>Introduzca el número del libro de registro anterior</translation>
    </message>
    <message id="LogBook.ERREnterforerunnerlogbooknumber">
        <source>LogBook.ERREnterforerunnerlogbooknumber</source>
        <translation>Introduzca el número del libro de registro anterior</translation>
    </message>
    <message id="LogBook.LBLSubsequentlogbooknumber">
        <source>LogBook.LBLSubsequentlogbooknumber</source>
        <translation>Número del libro de registro siguiente</translation>
    </message>
    <message id="LogBook.LBLEnterSubsequentlogbooknumber">
        <source>LogBook.LBLEnterSubsequentlogbooknumber</source>
        <translation>Introduzca el número del libro de registro siguiente</translation>
    </message>
    <message id="LogBook.ERREntersubsequentlogbooknumber">
        <source>LogBook.ERREntersubsequentlogbooknumber</source>
        <translation>Introduzca el número del libro de registro siguiente</translation>
    </message>
    <message id="LogBook.LBLConnectedaccessories">
        <source>LogBook.LBLConnectedaccessories</source>
        <translation>Accesorios conectados</translation>
    </message>
    <message id="LogBook.LBLEnterConnectedaccessories">
        <source>LogBook.LBLEnterConnectedaccessories</source>
        <translation>Introduzca los accesorios conectados</translation>
    </message>
    <message id="LogBook.LBLUploadservicecontract">
        <source>LogBook.LBLUploadservicecontract</source>
        <translation>Cargar contrato de servicio</translation>
    </message>
    <message id="LogBook.LBLUploadyourservicecontract">
        <source>LogBook.LBLUploadyourservicecontract</source>
        <translation>Cargue su contrato de servicio</translation>
    </message>
    <message id="LogBook.LBLServicecontract">
        <source>LogBook.LBLServicecontract</source>
        <translation>Contrato de servicio</translation>
    </message>
    <message id="LogBook.LBLEnterServicecontract">
        <source>LogBook.LBLEnterServicecontract</source>
        <translation>Introduzca el contrato de servicio</translation>
    </message>
    <message id="LogBook.LBLServicetelephonenumber">
        <source>LogBook.LBLServicetelephonenumber</source>
        <translation>Teléfono del servicio técnico</translation>
    </message>
    <message id="LogBook.LBLEnterServicetelephonenumber">
        <source>LogBook.LBLEnterServicetelephonenumber</source>
        <translation>Introduzca el teléfono del servicio técnico</translation>
    </message>
    <message id="LogBook.LBLEquipmentdetails">
        <source>LogBook.LBLEquipmentdetails</source>
        <translation>Datos del equipo</translation>
    </message>
    <message id="LogBook.LBLVerifieddevice">
        <source>LogBook.LBLVerifieddevice</source>
        <translation>Equipo verificado</translation>
    </message>
    <message id="LogBook.LBLDevicetype">
        <source>LogBook.LBLDevicetype</source>
        <translation>Tipo de equipo de pesaje</translation>
    </message>
    <message id="LogBook.ERRDevicetype">
        <source>LogBook.ERRDevicetype</source>
        <translation>Indique el tipo de equipo de pesaje</translation>
    </message>
    <message id="LogBook.LBLSinglerangedevice">
        <source>LogBook.LBLSinglerangedevice</source>
        <translation>Equipo de un solo rango</translation>
    </message>
    <message id="LogBook.LBLMultirangedevice">
        <source>LogBook.LBLMultirangedevice</source>
        <translation>Equipo de rango múltiple</translation>
    </message>
    <message id="LogBook.LBLMultiintervaldevice">
        <source>LogBook.LBLMultiintervaldevice</source>
        <translation>Equipo de intervalo múltiple</translation>
    </message>
    <message id="LogBook.LBLInstallationdate">
        <source>LogBook.LBLInstallationdate</source>
        <translation>Fecha de instalación</translation>
    </message>
    <message id="LogBook.ERREnterinstallationdate">
        <source>LogBook.ERREnterinstallationdate</source>
        <translation>Introduzca la fecha de instalación</translation>
    </message>
    <message id="LogBook.LBLDateofputtingoutofservice">
        <source>LogBook.LBLDateofputtingoutofservice</source>
        <translation>Fecha de puesta fuera de servicio</translation>
    </message>
    <message id="LogBook.ERREnterdateofputtingoutofservice">
        <source>LogBook.ERREnterdateofputtingoutofservice</source>
        <translation>Introduzca la fecha de puesta fuera de servicio</translation>
    </message>
    <message id="LogBook.LBLDesignqualification">
        <source>LogBook.LBLDesignqualification</source>
        <translation>Cualificación del diseño</translation>
    </message>
    <message id="LogBook.LBLInstallationqualification">
        <source>LogBook.LBLInstallationqualification</source>
        <translation>Cualificación de la instalación</translation>
    </message>
    <message id="LogBook.LBLOperationqualification">
        <source>LogBook.LBLOperationqualification</source>
        <translation>Cualificación operativa</translation>
    </message>
    <message id="LogBook.LBLPerformancequalification">
        <source>LogBook.LBLPerformancequalification</source>
        <translation>Cualificación del rendimiento</translation>
    </message>
    <message id="LogBook.LBLRoutinecheck">
        <source>LogBook.LBLRoutinecheck</source>
        <translation>Control rutinario</translation>
    </message>
    <message id="LogBook.LBLMaintenancequalification">
        <source>LogBook.LBLMaintenancequalification</source>
        <translation>Cualificación de mantenimiento</translation>
    </message>
    <message id="LogBook.LBLRepairqualification">
        <source>LogBook.LBLRepairqualification</source>
        <translation>Cualificación de reparación</translation>
    </message>
    <message id="LogBook.LBLQualificationsReport">
        <source>LogBook.LBLQualificationsReport</source>
        <translation>Informe de cualificación</translation>
    </message>
    <message id="LogBook.LBLCreatenewlogbook">
        <source>LogBook.LBLCreatenewlogbook</source>
        <translation>Crear nuevo libro de registro</translation>
    </message>
    <message id="LogBook.LBLAdddevicedetails">
        <source>LogBook.LBLAdddevicedetails</source>
        <translation>Añadir datos del equipo</translation>
    </message>
    <message id="LogBook.LBLAdddivision">
        <source>LogBook.LBLAdddivision</source>
        <translation>Añadir rango</translation>
    </message>
    <message id="LogBook.LBLAddconnectedaccessories">
        <source>LogBook.LBLAddconnectedaccessories</source>
        <translation>Añadir accesorios conectados</translation>
    </message>
    <message id="LogBook.LBLAccessoryname">
        <source>LogBook.LBLAccessoryname</source>
        <translation>Nombre del accesorio</translation>
    </message>
    <message id="LogBook.LBLEnteraccessoryname">
        <source>LogBook.LBLEnteraccessoryname</source>
        <translation>Introduzca el nombre del accesorio</translation>
    </message>
    <message id="LogBook.ERREnteraccessoryname">
        <source>LogBook.ERREnteraccessoryname</source>
        <translation>Introduzca el nombre del accesorio</translation>
    </message>
    <message id="LogBook.LBLAddaccessories">
        <source>LogBook.LBLAddaccessories</source>
        <translation>Añadir accesorios</translation>
    </message>
    <message id="LogBook.LBLWeighingrange">
        <source>LogBook.LBLWeighingrange</source>
        <translation>Rango de pesaje</translation>
    </message>
    <message id="LogBook.LBLEnterweighingrange">
        <source>LogBook.LBLEnterweighingrange</source>
        <translation>Introduzca el rango de pesaje</translation>
    </message>
    <message id="LogBook.ERREnterweighingrange">
        <source>LogBook.ERREnterweighingrange</source>
        <translation>Introduzca el rango de pesaje</translation>
    </message>
    <message id="LogBook.LBLScaleinterval">
        <source>LogBook.LBLScaleinterval</source>
        <translation>División de escala</translation>
    </message>
    <message id="LogBook.LBLEnterscaleinterval">
        <source>LogBook.LBLEnterscaleinterval</source>
        <translation>Introduzca la división de escala</translation>
    </message>
    <message id="LogBook.ERREnterscaleinterval">
        <source>LogBook.ERREnterscaleinterval</source>
        <translation>Introduzca la división de escala</translation>
    </message>
    <message id="LogBook.LBLVerficationvalue">
        <source>LogBook.LBLVerficationvalue</source>
        <translation>Valor de verificación</translation>
    </message>
    <message id="LogBook.LBLEnterverficationvalue">
        <source>LogBook.LBLEnterverficationvalue</source>
        <translation>Introduzca el valor de verificación</translation>
    </message>
    <message id="LogBook.ERREnterverficationvalue">
        <source>LogBook.ERREnterverficationvalue</source>
        <translation>Introduzca el valor de verificación</translation>
    </message>
    <message id="LogBook.LBLMinimumvalue">
        <source>LogBook.LBLMinimumvalue</source>
        <translation>Valor mínimo</translation>
    </message>
    <message id="LogBook.LBLEnterminimumvalue">
        <source>LogBook.LBLEnterminimumvalue</source>
        <translation>Introduzca el valor mínimo</translation>
    </message>
    <message id="LogBook.ERREnterminimumvalue">
        <source>LogBook.ERREnterminimumvalue</source>
        <translation>Introduzca el valor mínimo</translation>
    </message>
    <message id="LogBook.LBLOperatinginstructionsmanagedby">
        <source>LogBook.LBLOperatinginstructionsmanagedby</source>
        <translation>Instrucciones de uso gestionadas por</translation>
    </message>
    <message id="LogBook.LBLEnterOperatinginstructionsmanagedby">
        <source>LogBook.LBLEnterOperatinginstructionsmanagedby</source>
        <translation>Introduzca quién gestiona las instrucciones de uso</translation>
    </message>
    <message id="LogBook.ERROperatinginstructionsmanagedby">
        <source>LogBook.ERROperatinginstructionsmanagedby</source>
        <translation>Indique quién gestiona las instrucciones de uso</translation>
    </message>
    <message id="LogBook.LBLDependentChangesComment">
        <source>LogBook.LBLDependentChangesComment</source>
        <translation>Modificado junto con un campo dependiente</translation>
    </message>
    <message id="Login.LBLWelcometo">
        <source>Login.LBLWelcometo</source>
        <translation>Bienvenido a </translation>
    </message>
    <message id="Login.LBLTulvotitle">
        <source>Login.LBLTulvotitle</source>
        <translation>Tulvo de Brivane</translation>
    </message>
    <message id="Login.LBLTULVO">
        <source>Login.LBLTULVO</source>
        <translation>Tulvo</translation>
    </message>
    <message id="Login.LBLPoweredby">
        <source>Login.LBLPoweredby</source>
        <translation>Desarrollado por </translation>
    </message>
    <message id="Login.LBLLogin">
        <source>Login.LBLLogin</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="Login.LBLPassword">
        <source>Login.LBLPassword</source>
        <translation>Contraseña</translation>
    </message>
    <message id="Login.LBLEnglish">
        <source>Login.LBLEnglish</source>
        <translation>Inglés</translation>
    </message>
    <message id="Login.LBLDeutsch">
        <source>Login.LBLDeutsch</source>
        <translation>Alemán</translation>
    </message>
    <message id="Login.LBLEspanol">
        <source>Login.LBLEspanol</source>
        <translation>Español</translation>
    </message>
    <message id="Login.LBLItaliano">
        <source>Login.LBLItaliano</source>
        <translation>Italiano</translation>
    </message>
    <message id="Login.LBLFrancais">
        <source>Login.LBLFrancais</source>
        <translation>Francés</translation>
    </message>
    <message id="Login.LBLBuildversion">
        <source>Login.LBLBuildversion</source>
        <translation>Versión</translation>
    </message>
    <message id="Login.LBLHandcrafted">
        <source>Login.LBLHandcrafted</source>
        <translation>Creado por Quorbitane</translation>
    </message>
    <message id="Login.LBLEnterusernameandpassword">
        <source>Login.LBLEnterusernameandpassword</source>
        <translation>Introduzca su nombre de usuario y contraseña para continuar</translation>
    </message>
    <message id="Login.LBLWeighingrange">
        <source>Login.LBLWeighingrange</source>
        <translation>Rango de pesaje</translation>
    </message>
    <message id="Login.LBLScaleinterval">
        <source>Login.LBLScaleinterval</source>
        <translation>División de escala</translation>
    </message>
    <message id="Login.LBLEnterscaleinterval">
        <source>Login.LBLEnterscaleinterval</source>
        <translation>Introduzca la división de escala</translation>
    </message>
    <message id="Login.ERREnterscaleinterval">
        <source>Login.ERREnterscaleinterval</source>
        <translation>Introduzca la división de escala</translation>
    </message>
    <message id="Login.LBLVerficationvalue">
        <source>Login.LBLVerficationvalue</source>
        <translation>Valor de verificación</translation>
    </message>
    <message id="Login.LBLEnterverficationvalue">
        <source>Login.LBLEnterverficationvalue</source>
        <translation>Introduzca el valor de verificación</translation>
    </message>
    <message id="Login.ERREnterverficationvalue">
        <source>Login.ERREnterverficationvalue</source>
        <translation>Introduzca el valor de verificación</translation>
    </message>
    <message id="Login.LBLMinimumvalue">
        <source>Login.LBLMinimumvalue</source>
        <translation>Valor mínimo</translation>
    </message>
    <message id="Login.LBLEnterminimumvalue">
        <source>Login.LBLEnterminimumvalue</source>
        <translation>Introduzca el valor mínimo</translation>
    </message>
    <message id="Login.ERREnterminimumvalue">
        <source>Login.ERREnterminimumvalue</source>
        <translation>Introduzca el valor mínimo</translation>
    </message>
    <message id="Login.LBLAdddevicedetails">
        <source>Login.LBLAdddevicedetails</source>
        <translation>Añadir datos del equipo</translation>
    </message>
    <message id="Login.LBLAdddivision">
        <source>Login.LBLAdddivision</source>
        <translation>Añadir rango</translation>
    </message>
    <message id="Login.LBLAddconnectedaccessories">
        <source>Login.LBLAddconnectedaccessories</source>
        <translation>Añadir accesorios conectados</translation>
    </message>
    <message id="Login.LBLAccessoryname">
        <source>Login.LBLAccessoryname</source>
        <translation>Nombre del accesorio</translation>
    </message>
    <message id="Login.LBLEnteraccessoryname">
        <source>Login.LBLEnteraccessoryname</source>
        <translation>Introduzca el nombre del accesorio</translation>
    </message>
    <message id="Login.ERREnteraccessoryname">
        <source>Login.ERREnteraccessoryname</source>
        <translation>Introduzca el nombre del accesorio</translation>
    </message>
    <message id="Login.LBLAddaccessories">
        <source>Login.LBLAddaccessories</source>
        <translation>Añadir accesorios</translation>
    </message>
    <message id="Login.LBLReviewerssignatureforinstallationqualification">
        <source>Login.LBLReviewerssignatureforinstallationqualification</source>
        <translation>Firma del revisor para la cualificación de la instalación</translation>
    </message>
    <message id="Login.LBLUsername">
        <source>Login.LBLUsername</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="Login.ERREnterusername">
        <source>Login.ERREnterusername</source>
        <translation>Introduzca el nombre de usuario</translation>
    </message>
    <message id="Login.ERREnterpassword">
        <source>Login.ERREnterpassword</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message id="Login.ERRInvaliduser">
        <source>Login.ERRInvaliduser</source>
        <translation>Nombre de usuario o contraseña no válidos</translation>
    </message>
    <message id="Login.ERRRestricteduser">
        <source>Login.ERRRestricteduser</source>
        <translation>Nivel de cualificación del usuario restringido. Póngase en contacto con el administrador.</translation>
    </message>
    <message id="Login.ERRUnauthorized">
        <source>Login.ERRUnauthorized</source>
        <translation>Acceso no autorizado. Póngase en contacto con el administrador.</translation>
    </message>
    <message id="dashboard.LBLLogbookno">
        <source>dashboard.LBLLogbookno</source>
        <translation>N.º de libro de registro</translation>
    </message>
    <message id="dashboard.LBLEquipment">
        <source>dashboard.LBLEquipment</source>
        <translation>Equipo</translation>
    </message>
    <message id="dashboard.LBLCreatelogbook">
        <source>dashboard.LBLCreatelogbook</source>
        <translation>Crear libro de registro</translation>
    </message>
    <message id="dashboard.LBLSearch">
        <source>dashboard.LBLSearch</source>
        <translation>Buscar</translation>
    </message>
    <message id="dashboard.LBLAll">
        <source>dashboard.LBLAll</source>
        <translation>Todos</translation>
    </message>
    <message id="dashboard.LBLInprogress">
        <source>dashboard.LBLInprogress</source>
        <translation>En curso</translation>
    </message>
    <message id="dashboard.LBLCompleted">
        <source>dashboard.LBLCompleted</source>
        <translation>Completado</translation>
    </message>
    <message id="dashboard.LBLExport">
        <source>dashboard.LBLExport</source>
        <translation>Exportar</translation>
    </message>
    <message id="dashboard.LBLNorecords">
        <source>dashboard.LBLNorecords</source>
        <translation>No se han encontrado registros</translation>
    </message>
    <message id="dashboard.LBLEmailid">
        <source>dashboard.LBLEmailid</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="dashboard.LBLEnteremailid">
        <source>dashboard.LBLEnteremailid</source>
        <translation> Introduzca las direcciones de correo</translation>
    </message>
    <message id="dashboard.LBLSendlogbook">
        <source>dashboard.LBLSendlogbook</source>
        <translation>Enviar el informe de cualificación en PDF</translation>
    </message>
    <message id="dashboard.LBLEmailsuccess">
        <source>dashboard.LBLEmailsuccess</source>
        <translation>Correo enviado correctamente</translation>
    </message>
    <message id="dashboard.LBLEmailfailiure">
        <source>dashboard.LBLEmailfailiure</source>
        <translation>Error al enviar el correo</translation>
    </message>
    <message id="dashboard.LBLKindlyuse">
        <source>dashboard.LBLKindlyuse</source>
        <translation>Utilice ";" como separador para enviar la cualificación a varios destinatarios.</translation>
    </message>
    <message id="dashboard.LBLMaintenanceDue">
        <source>dashboard.LBLMaintenanceDue</source>
        <translation>Mantenimiento pendiente</translation>
    </message>
    <message id="dashboard.LBLViewLogbook">
        <source>dashboard.LBLViewLogbook</source>
        <translation>Ver libro de registro</translation>
    </message>
    <message id="dashboard.LBLOnline">
        <source>dashboard.LBLOnline</source>
        <translation>En línea</translation>
    </message>
    <message id="dashboard.LBLOffline">
        <source>dashboard.LBLOffline</source>
        <translation>Sin conexión</translation>
    </message>
    <message id="dashboard.LBLRowsPerPage">
        <source>dashboard.LBLRowsPerPage</source>
        <translation>Filas por página</translation>
    </message>
    <message id="dashboard.LBLAreYouSureThatYouWantToDelete">
        <source>dashboard.LBLAreYouSureThatYouWantToDelete</source>
        <translation>¿Está seguro de que desea eliminar?</translation>
    </message>
    <message id="dashboard.LBLSampleLogbookAlert1">
        <source>dashboard.LBLSampleLogbookAlert1</source>
        <translation>Como referencia, el libro de registro de ejemplo estará</translation>
    </message>
    <message id="dashboard.LBLSampleLogbookAlert2">
        <source>dashboard.LBLSampleLogbookAlert2</source>
        <translation>disponible en la sección de configuración</translation>
    </message>
    <message id="dashboard.LBLBasicQualificationSync">
        <source>dashboard.LBLBasicQualificationSync</source>
        <translation>Sincronización de la cualificación básica</translation>
    </message>
    <message id="dashboard.LBLClose">
        <source>dashboard.LBLClose</source>
        <translation>Cerrar</translation>
    </message>
    <message id="dashboard.LBLUnreadableOfflineLogbooks">
        <source>dashboard.LBLUnreadableOfflineLogbooks</source>
        <translation>Libros de registro guardados sin conexión que no se han podido leer y no se muestran: %1</translation>
    </message>
</context>
</TS>
