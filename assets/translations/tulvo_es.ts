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
    <message id="LBLPdfCannotBeShown">
        <source>LBLPdfCannotBeShown</source>
        <translation>No se puede mostrar el documento: está dañado o no es un archivo PDF.</translation>
    </message>
    <message id="LBLDiskFull">
        <source>LBLDiskFull</source>
        <translation>El disco está lleno: no se han podido guardar los datos. Libere espacio en el disco e inténtelo de nuevo.</translation>
    </message>
    <message id="LBLServerCertificateNotTrusted">
        <source>LBLServerCertificateNotTrusted</source>
        <translation>El certificado del servidor no es de confianza: se ha rechazado la conexión y no se ha enviado nada. Póngase en contacto con su administrador.</translation>
    </message>
    <message id="LBLFileSavedNoProgramToOpen">
        <source>LBLFileSavedNoProgramToOpen</source>
        <translation>El archivo se ha guardado como %1, pero ningún programa de este equipo ha podido abrirlo.</translation>
    </message>
    <message id="LBLFileTooLargeToAttach">
        <source>LBLFileTooLargeToAttach</source>
        <translation>El archivo %1 supera los %2 MB y no se puede adjuntar.</translation>
    </message>
    <message id="LBLLocalDataKeyMissing">
        <source>LBLLocalDataKeyMissing</source>
        <translation>Los datos sin conexión de este equipo no se pueden leer: falta su clave en el almacén seguro.</translation>
    </message>
    <message id="LBLLocalDataKeyMissingDetail">
        <source>LBLLocalDataKeyMissingDetail</source>
        <translation>No se ha modificado ni eliminado nada. Puede seguir trabajando en línea; el trabajo sin conexión volverá a estar disponible cuando se restaure la clave.</translation>
    </message>
    <message id="LBLProgramNotLoaded">
        <source>LBLProgramNotLoaded</source>
        <translation>No se pudo cargar Tulvo por completo: %1</translation>
    </message>
    <message id="LBLNotavailableyet">
        <source>LBLNotavailableyet</source>
        <translation>Esta cualificación aún no está disponible</translation>
    </message>
    <message id="LBLProgramAlreadyRunning">
        <source>LBLProgramAlreadyRunning</source>
        <translation>Tulvo ya se está ejecutando para este usuario. Utilice la ventana abierta.</translation>
    </message>
    <message id="LBLSyncNotAccepted">
        <source>LBLSyncNotAccepted</source>
        <translation>El servidor no aceptó esta carga.</translation>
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
        <translation>Introduzca el e-mail de la empresa</translation>
    </message>
    <message id="LogBook.ERREntercompanyemailid">
        <source>LogBook.ERREntercompanyemailid</source>
        <translation>Introduzca el e-mail de la empresa</translation>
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
        <translation>Introduzca el n.º del libro de registro anterior</translation>
    </message>
    <message id="LogBook.ERREnterforerunnerlogbooknumber">
        <source>LogBook.ERREnterforerunnerlogbooknumber</source>
        <translation>Introduzca el n.º del libro de registro anterior</translation>
    </message>
    <message id="LogBook.LBLSubsequentlogbooknumber">
        <source>LogBook.LBLSubsequentlogbooknumber</source>
        <translation>Número del libro de registro siguiente</translation>
    </message>
    <message id="LogBook.LBLEnterSubsequentlogbooknumber">
        <source>LogBook.LBLEnterSubsequentlogbooknumber</source>
        <translation>Introduzca el n.º del libro de registro siguiente</translation>
    </message>
    <message id="LogBook.ERREntersubsequentlogbooknumber">
        <source>LogBook.ERREntersubsequentlogbooknumber</source>
        <translation>Introduzca el n.º del libro de registro siguiente</translation>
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
        <translation>Quién gestiona las instrucciones de uso</translation>
    </message>
    <message id="LogBook.ERROperatinginstructionsmanagedby">
        <source>LogBook.ERROperatinginstructionsmanagedby</source>
        <translation>Indique quién gestiona las instrucciones de uso</translation>
    </message>
    <message id="LogBook.LBLDependentChangesComment">
        <source>LogBook.LBLDependentChangesComment</source>
        <translation>Modificado junto con un campo dependiente</translation>
    </message>
    <message id="LogBook.ERRAccessorynamesemicolon">
        <source>LogBook.ERRAccessorynamesemicolon</source>
        <translation>El nombre de un accesorio no puede contener ";"</translation>
    </message>
    <message id="LogBook.ERRChoosemanufacturerfromlist">
        <source>LogBook.ERRChoosemanufacturerfromlist</source>
        <translation>Seleccione el fabricante de la lista</translation>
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
    <message id="dashboard.LBLQualificationofficer">
        <source>dashboard.LBLQualificationofficer</source>
        <translation>Responsable de la cualificación</translation>
    </message>
    <message id="dashboard.LBLCreateddate">
        <source>dashboard.LBLCreateddate</source>
        <translation>Fecha de creación</translation>
    </message>
    <message id="dashboard.LBLUnreadableOfflineLogbooks">
        <source>dashboard.LBLUnreadableOfflineLogbooks</source>
        <translation>Libros de registro guardados sin conexión que no se han podido leer y no se muestran: %1</translation>
    </message>
    <message id="dashboard.LBLResetRefusedAfterUpload">
        <source>dashboard.LBLResetRefusedAfterUpload</source>
        <translation>Este libro de registro no se puede restablecer: una parte ya se ha cargado en el servidor. Termine primero la carga.</translation>
    </message>
    <message id="dq.LBLDescriptionstep1">
        <source>dq.LBLDescriptionstep1</source>
        <translation>Descripción de la aplicación prevista</translation>
    </message>
    <message id="dq.LBLEnterdescriptionstep1">
        <source>dq.LBLEnterdescriptionstep1</source>
        <translation>Introduzca la descripción de la aplicación prevista</translation>
    </message>
    <message id="dq.LBLPleaseprovidedescriptionstep1">
        <source>dq.LBLPleaseprovidedescriptionstep1</source>
        <translation>Indique la descripción de la aplicación prevista</translation>
    </message>
    <message id="dq.LBLSignature">
        <source>dq.LBLSignature</source>
        <translation>Firma</translation>
    </message>
    <message id="dq.LBLAddCalibrate">
        <source>dq.LBLAddCalibrate</source>
        <translation>Añadir método de calibración</translation>
    </message>
    <message id="dq.LBLCalibrate">
        <source>dq.LBLCalibrate</source>
        <translation>Método de calibración</translation>
    </message>
    <message id="dq.LBLEnterthecalibrate">
        <source>dq.LBLEnterthecalibrate</source>
        <translation>Introduzca el método de calibración</translation>
    </message>
    <message id="dq.LBLAccessories">
        <source>dq.LBLAccessories</source>
        <translation>Accesorios</translation>
    </message>
    <message id="dq.LBLEntertheequipmentmanufacturer">
        <source>dq.LBLEntertheequipmentmanufacturer</source>
        <translation>Introduzca el fabricante del equipo</translation>
    </message>
    <message id="dq.LBLEquipmentmanufacturername">
        <source>dq.LBLEquipmentmanufacturername</source>
        <translation>Nombre del fabricante del equipo</translation>
    </message>
    <message id="dq.LBLModelEquipmenttype">
        <source>dq.LBLModelEquipmenttype</source>
        <translation>Modelo / tipo de equipo</translation>
    </message>
    <message id="dq.LBLEquipmentweighingplatform">
        <source>dq.LBLEquipmentweighingplatform</source>
        <translation>Plataforma de pesaje</translation>
    </message>
    <message id="dq.LBLAddAccessories">
        <source>dq.LBLAddAccessories</source>
        <translation>Añadir accesorios</translation>
    </message>
    <message id="dq.LBLEnteryourremarks">
        <source>dq.LBLEnteryourremarks</source>
        <translation>Introduzca sus observaciones</translation>
    </message>
    <message id="dq.LBLServicetype">
        <source>dq.LBLServicetype</source>
        <translation>Tipo de servicio</translation>
    </message>
    <message id="dq.LBLEnterservicetype">
        <source>dq.LBLEnterservicetype</source>
        <translation>Introduzca el tipo de servicio</translation>
    </message>
    <message id="dq.LBLChooseyourserviceprovider">
        <source>dq.LBLChooseyourserviceprovider</source>
        <translation>Seleccione los servicios y aplicaciones necesarios</translation>
    </message>
    <message id="dq.LBLOnsitetestservice">
        <source>dq.LBLOnsitetestservice</source>
        <translation>Servicio de pruebas in situ</translation>
    </message>
    <message id="dq.LBLEquipmentQualification">
        <source>dq.LBLEquipmentQualification</source>
        <translation>Cualificación del equipo</translation>
    </message>
    <message id="dq.LBLEquipmentMaintenanceContracts">
        <source>dq.LBLEquipmentMaintenanceContracts</source>
        <translation>Mantenimiento del equipo y contratos de mantenimiento</translation>
    </message>
    <message id="dq.LBLIssueOfDaaks">
        <source>dq.LBLIssueOfDaaks</source>
        <translation>Emisión de certificados de calibración DAkkS</translation>
    </message>
    <message id="dq.LBLDeterminationUSP">
        <source>dq.LBLDeterminationUSP</source>
        <translation>Determinación de la pesada mínima según USP</translation>
    </message>
    <message id="dq.LBLEmergencyservice">
        <source>dq.LBLEmergencyservice</source>
        <translation>Servicio de emergencia</translation>
    </message>
    <message id="dq.LBLBriefingequipments">
        <source>dq.LBLBriefingequipments</source>
        <translation>Instrucción de los usuarios sobre el equipo</translation>
    </message>
    <message id="dq.LBLSharepartslistsincludingprice">
        <source>dq.LBLSharepartslistsincludingprice</source>
        <translation>Listas de repuestos con precios</translation>
    </message>
    <message id="dq.LBLDeterminationofminimuminitialweightPH">
        <source>dq.LBLDeterminationofminimuminitialweightPH</source>
        <translation>Determinación de la pesada mínima según Ph. Eur.</translation>
    </message>
    <message id="dq.LBLProvisionLoanUnits">
        <source>dq.LBLProvisionLoanUnits</source>
        <translation>Suministro de equipos de préstamo</translation>
    </message>
    <message id="dq.LBLOtherServicesTypes">
        <source>dq.LBLOtherServicesTypes</source>
        <translation>Otros tipos de servicio</translation>
    </message>
    <message id="dq.LBLAddservicestypes">
        <source>dq.LBLAddservicestypes</source>
        <translation>Añadir tipos de servicio</translation>
    </message>
    <message id="dq.LBLChooseyourtypedocumentations">
        <source>dq.LBLChooseyourtypedocumentations</source>
        <translation>Seleccione los tipos de documentación</translation>
    </message>
    <message id="dq.LBLDakkScalibrationcertificates">
        <source>dq.LBLDakkScalibrationcertificates</source>
        <translation>Certificados de calibración DAkkS</translation>
    </message>
    <message id="dq.LBLQualification">
        <source>dq.LBLQualification</source>
        <translation>Cualificación</translation>
    </message>
    <message id="dq.LBLCEmarking">
        <source>dq.LBLCEmarking</source>
        <translation>Marcado CE</translation>
    </message>
    <message id="dq.LBLQualificationdocuments">
        <source>dq.LBLQualificationdocuments</source>
        <translation>Documentos de cualificación</translation>
    </message>
    <message id="dq.LBLOtherDocumentations">
        <source>dq.LBLOtherDocumentations</source>
        <translation>Otra documentación</translation>
    </message>
    <message id="dq.LBLAdddocumentations">
        <source>dq.LBLAdddocumentations</source>
        <translation>Añadir documentación</translation>
    </message>
    <message id="dq.LBLDocumenttype">
        <source>dq.LBLDocumenttype</source>
        <translation>Tipo de documento</translation>
    </message>
    <message id="dq.LBLEnterthedocumenttype">
        <source>dq.LBLEnterthedocumenttype</source>
        <translation>Introduzca el tipo de documento</translation>
    </message>
    <message id="dq.LBLApplicationName">
        <source>dq.LBLApplicationName</source>
        <translation>Nombre de la aplicación</translation>
    </message>
    <message id="dq.LBLEntertheapplicationname">
        <source>dq.LBLEntertheapplicationname</source>
        <translation>Introduzca el nombre de la aplicación</translation>
    </message>
    <message id="dq.LBLAdjustment">
        <source>dq.LBLAdjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message id="dq.LBLEntertheweighingrange">
        <source>dq.LBLEntertheweighingrange</source>
        <translation>Introduzca el rango de pesaje</translation>
    </message>
    <message id="dq.LBLReadoutaccuracy">
        <source>dq.LBLReadoutaccuracy</source>
        <translation>Precisión de lectura</translation>
    </message>
    <message id="dq.LBLUnit">
        <source>dq.LBLUnit</source>
        <translation>Unidad</translation>
    </message>
    <message id="dq.LBLVerifiability">
        <source>dq.LBLVerifiability</source>
        <translation>Verificable</translation>
    </message>
    <message id="dq.LBLVerified">
        <source>dq.LBLVerified</source>
        <translation>Verificada</translation>
    </message>
    <message id="dq.LBLEntertheminimumsampleweight">
        <source>dq.LBLEntertheminimumsampleweight</source>
        <translation>Introduzca la pesada mínima</translation>
    </message>
    <message id="dq.LBLMinimumsampleweight">
        <source>dq.LBLMinimumsampleweight</source>
        <translation>Pesada mínima</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforminimumsampleweigh">
        <source>dq.LBLPleaseprovideinputforminimumsampleweigh</source>
        <translation>Indique la pesada mínima</translation>
    </message>
    <message id="dq.LBLSmallestnetinitialweight">
        <source>dq.LBLSmallestnetinitialweight</source>
        <translation>Peso neto mínimo de muestra</translation>
    </message>
    <message id="dq.LBLEntertareweight">
        <source>dq.LBLEntertareweight</source>
        <translation>Introduzca el peso de tara</translation>
    </message>
    <message id="dq.LBLTareweight">
        <source>dq.LBLTareweight</source>
        <translation>Peso de tara</translation>
    </message>
    <message id="dq.LBLEnterrequiredaccuracy">
        <source>dq.LBLEnterrequiredaccuracy</source>
        <translation>Introduzca la precisión requerida</translation>
    </message>
    <message id="dq.LBLRequiredAccuracy">
        <source>dq.LBLRequiredAccuracy</source>
        <translation>Precisión requerida</translation>
    </message>
    <message id="dq.LBLEnterReproducibilty">
        <source>dq.LBLEnterReproducibilty</source>
        <translation>Introduzca la reproducibilidad</translation>
    </message>
    <message id="dq.LBLReproducibilty">
        <source>dq.LBLReproducibilty</source>
        <translation>Reproducibilidad</translation>
    </message>
    <message id="dq.LBLEnterthelinearity">
        <source>dq.LBLEnterthelinearity</source>
        <translation>Introduzca la linealidad</translation>
    </message>
    <message id="dq.LBLLinearity">
        <source>dq.LBLLinearity</source>
        <translation>Linealidad</translation>
    </message>
    <message id="dq.LBLStabilizationtime">
        <source>dq.LBLStabilizationtime</source>
        <translation>Tiempo de estabilización</translation>
    </message>
    <message id="dq.LBLInterface">
        <source>dq.LBLInterface</source>
        <translation>Interfaz</translation>
    </message>
    <message id="dq.LBLEntertheinterface">
        <source>dq.LBLEntertheinterface</source>
        <translation>Introduzca la interfaz</translation>
    </message>
    <message id="dq.LBLTechnical">
        <source>dq.LBLTechnical</source>
        <translation>Característica técnica</translation>
    </message>
    <message id="dq.LBLEnterDimensionweighing">
        <source>dq.LBLEnterDimensionweighing</source>
        <translation>Introduzca las medidas de la plataforma de pesaje</translation>
    </message>
    <message id="dq.LBLDimensionplatform">
        <source>dq.LBLDimensionplatform</source>
        <translation>Dimensiones de la plataforma de pesaje</translation>
    </message>
    <message id="dq.LBLEnterplatformheight">
        <source>dq.LBLEnterplatformheight</source>
        <translation>Introduzca la plataforma de pesaje</translation>
    </message>
    <message id="dq.LBLWindshield">
        <source>dq.LBLWindshield</source>
        <translation>Cortavientos</translation>
    </message>
    <message id="dq.LBLChoosethecalibratingoptions">
        <source>dq.LBLChoosethecalibratingoptions</source>
        <translation>Seleccione las opciones de calibración y ajuste</translation>
    </message>
    <message id="dq.LBLUsingExternalWeights">
        <source>dq.LBLUsingExternalWeights</source>
        <translation>Con pesas externas</translation>
    </message>
    <message id="dq.LBLFullyAutomatedInternalWeights">
        <source>dq.LBLFullyAutomatedInternalWeights</source>
        <translation>Totalmente automático con pesas internas</translation>
    </message>
    <message id="dq.LBLUsingInternalWeights">
        <source>dq.LBLUsingInternalWeights</source>
        <translation>Con pesas internas</translation>
    </message>
    <message id="dq.LBLOthercalibrating">
        <source>dq.LBLOthercalibrating</source>
        <translation>Otros métodos de calibración</translation>
    </message>
    <message id="dq.LBLAddAdjustments">
        <source>dq.LBLAddAdjustments</source>
        <translation>Añadir métodos de calibración</translation>
    </message>
    <message id="dq.LBLAddinterfaces">
        <source>dq.LBLAddinterfaces</source>
        <translation>Añadir interfaces</translation>
    </message>
    <message id="dq.LBLChoosethetechnicalfeatures">
        <source>dq.LBLChoosethetechnicalfeatures</source>
        <translation>Seleccione las características técnicas</translation>
    </message>
    <message id="dq.LBLMeasuringuncertainityreadout">
        <source>dq.LBLMeasuringuncertainityreadout</source>
        <translation>Indicación de la incertidumbre de medida</translation>
    </message>
    <message id="dq.LBLIoniser">
        <source>dq.LBLIoniser</source>
        <translation>Ionizador</translation>
    </message>
    <message id="dq.LBLAlphanumeric">
        <source>dq.LBLAlphanumeric</source>
        <translation>Pantalla alfanumérica</translation>
    </message>
    <message id="dq.LBLOthertechnicalfeatures">
        <source>dq.LBLOthertechnicalfeatures</source>
        <translation>Otras características técnicas</translation>
    </message>
    <message id="dq.LBLAddtechnicalfeatures">
        <source>dq.LBLAddtechnicalfeatures</source>
        <translation>Añadir características técnicas</translation>
    </message>
    <message id="dq.LBLTechnicalfeature">
        <source>dq.LBLTechnicalfeature</source>
        <translation>Característica técnica</translation>
    </message>
    <message id="dq.LBLEnterthetechfeature">
        <source>dq.LBLEnterthetechfeature</source>
        <translation>Introduzca la característica técnica</translation>
    </message>
    <message id="dq.LBLWeighing">
        <source>dq.LBLWeighing</source>
        <translation>Pesaje</translation>
    </message>
    <message id="dq.LBLSecondtarememory">
        <source>dq.LBLSecondtarememory</source>
        <translation>Segunda memoria de tara</translation>
    </message>
    <message id="dq.LBLUnitCommunication">
        <source>dq.LBLUnitCommunication</source>
        <translation>Conversión de unidades</translation>
    </message>
    <message id="dq.LBLCounting">
        <source>dq.LBLCounting</source>
        <translation>Recuento de piezas</translation>
    </message>
    <message id="dq.LBLNeutralMeasuring">
        <source>dq.LBLNeutralMeasuring</source>
        <translation>Medición neutra</translation>
    </message>
    <message id="dq.LBLMeanValuegeneration">
        <source>dq.LBLMeanValuegeneration</source>
        <translation>Cálculo del valor medio</translation>
    </message>
    <message id="dq.LBLPercentweighing">
        <source>dq.LBLPercentweighing</source>
        <translation>Pesaje porcentual</translation>
    </message>
    <message id="dq.LBLWeighingvalueidentification">
        <source>dq.LBLWeighingvalueidentification</source>
        <translation>Identificación del valor de pesaje</translation>
    </message>
    <message id="dq.LBLISOcomplaintlogbook">
        <source>dq.LBLISOcomplaintlogbook</source>
        <translation>Registro conforme a ISO</translation>
    </message>
    <message id="dq.LBLClassifying">
        <source>dq.LBLClassifying</source>
        <translation>Clasificación</translation>
    </message>
    <message id="dq.LBLTotalization">
        <source>dq.LBLTotalization</source>
        <translation>Totalización</translation>
    </message>
    <message id="dq.LBLAccounting">
        <source>dq.LBLAccounting</source>
        <translation>Total neto</translation>
    </message>
    <message id="dq.LBLStatistics">
        <source>dq.LBLStatistics</source>
        <translation>Estadística</translation>
    </message>
    <message id="dq.LBLDensitydetermination">
        <source>dq.LBLDensitydetermination</source>
        <translation>Determinación de densidad</translation>
    </message>
    <message id="dq.LBLDosing">
        <source>dq.LBLDosing</source>
        <translation>Dosificación</translation>
    </message>
    <message id="dq.LBLDifferentialweighing">
        <source>dq.LBLDifferentialweighing</source>
        <translation>Pesaje diferencial</translation>
    </message>
    <message id="dq.LBLFormulation">
        <source>dq.LBLFormulation</source>
        <translation>Formulación</translation>
    </message>
    <message id="dq.LBLVolumecontrol">
        <source>dq.LBLVolumecontrol</source>
        <translation>Control de cantidad de llenado</translation>
    </message>
    <message id="dq.LBLInspection">
        <source>dq.LBLInspection</source>
        <translation>Pesaje de control</translation>
    </message>
    <message id="dq.LBLOtherApplications">
        <source>dq.LBLOtherApplications</source>
        <translation>Otras aplicaciones</translation>
    </message>
    <message id="dq.LBLAddApplications">
        <source>dq.LBLAddApplications</source>
        <translation>Añadir aplicaciones</translation>
    </message>
    <message id="dq.LBLDeviceRange">
        <source>dq.LBLDeviceRange</source>
        <translation>Tipo de rango del equipo</translation>
    </message>
    <message id="dq.LBLSelectTheDeviceRange">
        <source>dq.LBLSelectTheDeviceRange</source>
        <translation>Seleccione el tipo de rango del equipo</translation>
    </message>
    <message id="dq.LBLAddinterface">
        <source>dq.LBLAddinterface</source>
        <translation>Añadir interfaz</translation>
    </message>
    <message id="dq.LBLEnteraccessories">
        <source>dq.LBLEnteraccessories</source>
        <translation>Introduzca el accesorio</translation>
    </message>
    <message id="dq.LBLEnteraccessoriestype">
        <source>dq.LBLEnteraccessoriestype</source>
        <translation>Introduzca el tipo de accesorio</translation>
    </message>
    <message id="dq.LBLDescriptionplannedapplication">
        <source>dq.LBLDescriptionplannedapplication</source>
        <translation>Descripción de la aplicación prevista</translation>
    </message>
    <message id="dq.LBLEnterthedescriptionplannedapplication">
        <source>dq.LBLEnterthedescriptionplannedapplication</source>
        <translation>Introduzca la descripción de la aplicación prevista</translation>
    </message>
    <message id="dq.LBLPleaseprovidedescriptionofplannedapplication">
        <source>dq.LBLPleaseprovidedescriptionofplannedapplication</source>
        <translation>Indique la descripción de la aplicación prevista</translation>
    </message>
    <message id="dq.LBLAutomatic">
        <source>dq.LBLAutomatic</source>
        <translation>Automático</translation>
    </message>
    <message id="dq.LBLManual">
        <source>dq.LBLManual</source>
        <translation>Manual</translation>
    </message>
    <message id="dq.LBLBalanceweighingsystem">
        <source>dq.LBLBalanceweighingsystem</source>
        <translation>Balanza / sistema de pesaje</translation>
    </message>
    <message id="dq.LBLServiceperformance">
        <source>dq.LBLServiceperformance</source>
        <translation>Prestación de servicios</translation>
    </message>
    <message id="dq.LBLDecisionbalance">
        <source>dq.LBLDecisionbalance</source>
        <translation>Decisión sobre la balanza</translation>
    </message>
    <message id="dq.LBLAcceptancedesignqualification">
        <source>dq.LBLAcceptancedesignqualification</source>
        <translation>Aceptación de la cualificación del diseño</translation>
    </message>
    <message id="dq.LBLDocumentation">
        <source>dq.LBLDocumentation</source>
        <translation>Documentación</translation>
    </message>
    <message id="dq.LBLReviewerssignatureforqualificationteam">
        <source>dq.LBLReviewerssignatureforqualificationteam</source>
        <translation>Firma del revisor para el equipo de cualificación</translation>
    </message>
    <message id="dq.LBLRequestreview">
        <source>dq.LBLRequestreview</source>
        <translation>Solicitar revisión</translation>
    </message>
    <message id="dq.LBLReviewedandpassedby">
        <source>dq.LBLReviewedandpassedby</source>
        <translation>Revisado y aprobado por</translation>
    </message>
    <message id="dq.LBLReviewersname">
        <source>dq.LBLReviewersname</source>
        <translation>Nombre del revisor</translation>
    </message>
    <message id="dq.LBLRevieweddate">
        <source>dq.LBLRevieweddate</source>
        <translation>Fecha de revisión</translation>
    </message>
    <message id="dq.LBLReviewersignature">
        <source>dq.LBLReviewersignature</source>
        <translation>Firma del revisor</translation>
    </message>
    <message id="dq.LBLug">
        <source>dq.LBLug</source>
        <translation>µg</translation>
    </message>
    <message id="dq.LBLg">
        <source>dq.LBLg</source>
        <translation>g</translation>
    </message>
    <message id="dq.LBLkg">
        <source>dq.LBLkg</source>
        <translation>kg</translation>
    </message>
    <message id="dq.LBLmg">
        <source>dq.LBLmg</source>
        <translation>mg</translation>
    </message>
    <message id="dq.LBLElectricalprotectionclass">
        <source>dq.LBLElectricalprotectionclass</source>
        <translation>Clase de protección eléctrica</translation>
    </message>
    <message id="dq.LBLSelecttheElectricalprotectionclass">
        <source>dq.LBLSelecttheElectricalprotectionclass</source>
        <translation>Seleccione la clase de protección eléctrica</translation>
    </message>
    <message id="dq.LBLCleanroomclass">
        <source>dq.LBLCleanroomclass</source>
        <translation>Clase de sala limpia</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforqualificationofficer">
        <source>dq.LBLPleaseprovideinputforqualificationofficer</source>
        <translation>Indique el responsable de cualificación</translation>
    </message>
    <message id="dq.LBLTemperatureoperativerange">
        <source>dq.LBLTemperatureoperativerange</source>
        <translation>Rango de temperatura de funcionamiento</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforCreatedDate">
        <source>dq.LBLPleaseprovideinputforCreatedDate</source>
        <translation>Indique la fecha de creación</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforSignature">
        <source>dq.LBLPleaseprovideinputforSignature</source>
        <translation>Indique la firma</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReviewersignature">
        <source>dq.LBLPleaseprovideinputforReviewersignature</source>
        <translation>Indique la firma del revisor</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer">
        <source>dq.LBLPleaseprovideinputforEntertheequipmentmanufacturer</source>
        <translation>Indique el fabricante del equipo</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforServicetype">
        <source>dq.LBLPleaseprovideinputforServicetype</source>
        <translation>Indique el tipo de servicio</translation>
    </message>
    <message id="dq.LBLEnterTheModelEquipmenttype">
        <source>dq.LBLEnterTheModelEquipmenttype</source>
        <translation>Introduzca el modelo / tipo de equipo</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforModelEquipmenttype">
        <source>dq.LBLPleaseprovideinputforModelEquipmenttype</source>
        <translation>Indique el tipo de equipo</translation>
    </message>
    <message id="dq.LBLEnterTheEquipmentweighingplatform">
        <source>dq.LBLEnterTheEquipmentweighingplatform</source>
        <translation>Introduzca la plataforma de pesaje</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEnterTheEquipmentweighingplatform">
        <source>dq.LBLPleaseprovideinputforEnterTheEquipmentweighingplatform</source>
        <translation>Indique la plataforma de pesaje</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforServiceType">
        <source>dq.LBLPleaseprovideinputforServiceType</source>
        <translation>Indique el tipo de servicio</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforDocumenttype">
        <source>dq.LBLPleaseprovideinputforDocumenttype</source>
        <translation>Indique el tipo de documento</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforEntertheweighingrange">
        <source>dq.LBLPleaseprovideinputforEntertheweighingrange</source>
        <translation>Indique el rango de pesaje</translation>
    </message>
    <message id="dq.LBLSupplyvoltage">
        <source>dq.LBLSupplyvoltage</source>
        <translation>Tensión de alimentación</translation>
    </message>
    <message id="dq.LBLFrom">
        <source>dq.LBLFrom</source>
        <translation>Desde</translation>
    </message>
    <message id="dq.LBLTo">
        <source>dq.LBLTo</source>
        <translation>Hasta</translation>
    </message>
    <message id="dq.LBLSupplyfrequency">
        <source>dq.LBLSupplyfrequency</source>
        <translation>Frecuencia de alimentación</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforCalibrate">
        <source>dq.LBLPleaseprovideinputforCalibrate</source>
        <translation>Indique el método de calibración</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforTechnicalfeature">
        <source>dq.LBLPleaseprovideinputforTechnicalfeature</source>
        <translation>Indique la característica técnica</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforAccessories">
        <source>dq.LBLPleaseprovideinputforAccessories</source>
        <translation>Indique los accesorios</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforaccessorytype">
        <source>dq.LBLPleaseprovideinputforaccessorytype</source>
        <translation>Indique el tipo de accesorio</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforInterface">
        <source>dq.LBLPleaseprovideinputforInterface</source>
        <translation>Indique la interfaz</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforApplicationName">
        <source>dq.LBLPleaseprovideinputforApplicationName</source>
        <translation>Indique el nombre de la aplicación</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfordimensionplatform">
        <source>dq.LBLPleaseprovideinputfordimensionplatform</source>
        <translation>Indique las dimensiones de la plataforma de pesaje</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforWeighingrange">
        <source>dq.LBLPleaseprovideinputforWeighingrange</source>
        <translation>Indique el rango de pesaje</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforweighingrange">
        <source>dq.LBLPleaseprovideinputforweighingrange</source>
        <translation>Indique el rango de pesaje</translation>
    </message>
    <message id="dq.LBLEnterthestabilizationtime">
        <source>dq.LBLEnterthestabilizationtime</source>
        <translation>Introduzca el tiempo de estabilización</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforstabilizationtime">
        <source>dq.LBLPleaseprovideinputforstabilizationtime</source>
        <translation>Indique el tiempo de estabilización</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforLinearity">
        <source>dq.LBLPleaseprovideinputforLinearity</source>
        <translation>Indique la linealidad</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReproducibilty">
        <source>dq.LBLPleaseprovideinputforReproducibilty</source>
        <translation>Indique la reproducibilidad</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforRequiredAccuracy">
        <source>dq.LBLPleaseprovideinputforRequiredAccuracy</source>
        <translation>Indique la precisión requerida</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforTareweight">
        <source>dq.LBLPleaseprovideinputforTareweight</source>
        <translation>Indique el peso de tara</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforSmallestnetinitialweight">
        <source>dq.LBLPleaseprovideinputforSmallestnetinitialweight</source>
        <translation>Indique el peso neto mínimo de muestra</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforminimumsampleweight">
        <source>dq.LBLPleaseprovideinputforminimumsampleweight</source>
        <translation>Indique la pesada mínima</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforReadoutaccuracy">
        <source>dq.LBLPleaseprovideinputforReadoutaccuracy</source>
        <translation>Indique la precisión de lectura</translation>
    </message>
    <message id="dq.LBLEnterTheReadoutaccuracy">
        <source>dq.LBLEnterTheReadoutaccuracy</source>
        <translation>Introduzca la precisión de lectura</translation>
    </message>
    <message id="dq.LBLWeighingplatformheight">
        <source>dq.LBLWeighingplatformheight</source>
        <translation>Altura de la plataforma de pesaje</translation>
    </message>
    <message id="dq.LBLEnterweighingplatformheight">
        <source>dq.LBLEnterweighingplatformheight</source>
        <translation>Introduzca la altura de la plataforma de pesaje</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforWeighingplatformheight">
        <source>dq.LBLPleaseprovideinputforWeighingplatformheight</source>
        <translation>Indique la altura de la plataforma de pesaje</translation>
    </message>
    <message id="dq.LBLAccessoriesType">
        <source>dq.LBLAccessoriesType</source>
        <translation>Tipo de accesorio</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfortechnicalfeatures">
        <source>dq.LBLPleaseprovideinputfortechnicalfeatures</source>
        <translation>Indique las características técnicas</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputserviceprovider">
        <source>dq.LBLPleaseprovideinputserviceprovider</source>
        <translation>Indique el proveedor de servicios</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforcalibratingoptions">
        <source>dq.LBLPleaseprovideinputforcalibratingoptions</source>
        <translation>Indique las opciones de calibración</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforunits">
        <source>dq.LBLPleaseprovideinputforunits</source>
        <translation>Indique las unidades</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfortemperature">
        <source>dq.LBLPleaseprovideinputfortemperature</source>
        <translation>Indique el rango de temperatura de funcionamiento</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforsupplyvoltage">
        <source>dq.LBLPleaseprovideinputforsupplyvoltage</source>
        <translation>Indique la tensión de alimentación desde y hasta</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforsupplyfrequency">
        <source>dq.LBLPleaseprovideinputforsupplyfrequency</source>
        <translation>Indique la frecuencia de alimentación</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforelectricalprotection">
        <source>dq.LBLPleaseprovideinputforelectricalprotection</source>
        <translation>Indique la clase de protección eléctrica</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforcleanroomclass">
        <source>dq.LBLPleaseprovideinputforcleanroomclass</source>
        <translation>Indique la clase de sala limpia</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputforinterface">
        <source>dq.LBLPleaseprovideinputforinterface</source>
        <translation>Indique la interfaz</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputtypeOfdocumentation">
        <source>dq.LBLPleaseprovideinputtypeOfdocumentation</source>
        <translation>Indique el tipo de documentación</translation>
    </message>
    <message id="dq.LBLPleaseprovideinputfordevicerange">
        <source>dq.LBLPleaseprovideinputfordevicerange</source>
        <translation>Indique el tipo de rango del equipo de pesaje</translation>
    </message>
    <message id="dq.LBLPleaseprovidecorrecttemperaturerangevalues">
        <source>dq.LBLPleaseprovidecorrecttemperaturerangevalues</source>
        <translation>Indique valores correctos para el rango de temperatura</translation>
    </message>
    <message id="dq.LBLDesignqualificationsuccess1">
        <source>dq.LBLDesignqualificationsuccess1</source>
        <translation>La cualificación del diseño se ha</translation>
    </message>
    <message id="dq.LBLDesignqualificationsuccess2">
        <source>dq.LBLDesignqualificationsuccess2</source>
        <translation>completado correctamente</translation>
    </message>
    <message id="dq.LBLDesignqualificationskipped1">
        <source>dq.LBLDesignqualificationskipped1</source>
        <translation>La cualificación del diseño se ha</translation>
    </message>
    <message id="dq.LBLDesignqualificationskipped2">
        <source>dq.LBLDesignqualificationskipped2</source>
        <translation>omitido correctamente</translation>
    </message>
    <message id="dq.LBLDQstartedpopup">
        <source>dq.LBLDQstartedpopup</source>
        <translation>Cualificación del diseño</translation>
    </message>
    <message id="dq.LBLDQstartedpopuptext">
        <source>dq.LBLDQstartedpopuptext</source>
        <translation>La cualificación del diseño (DQ) documenta lo que la balanza o el sistema de pesaje debe cumplir para su uso previsto: la aplicación prevista, el rango de pesaje y la precisión requeridos, la documentación y los servicios que se esperan del proveedor. Es la base sobre la que se realizan las cualificaciones de instalación, de operación y de funcionamiento. Si el instrumento ya se ha elegido y sus requisitos están documentados en otro lugar, la DQ puede omitirse.</translation>
    </message>
    <message id="dq.LBLDQgetstarted">
        <source>dq.LBLDQgetstarted</source>
        <translation>Comenzar</translation>
    </message>
    <message id="dq.LBLDQskipped">
        <source>dq.LBLDQskipped</source>
        <translation>Omitir la cualificación del diseño</translation>
    </message>
    <message id="dq.LBLNotrelevant">
        <source>dq.LBLNotrelevant</source>
        <translation>No relevante</translation>
    </message>
    <message id="dq.LBLAsperusp">
        <source>dq.LBLAsperusp</source>
        <translation>Según USP</translation>
    </message>
    <message id="dq.LBLAsperdakks">
        <source>dq.LBLAsperdakks</source>
        <translation>Según DAkkS</translation>
    </message>
    <message id="dq.LBLUploadDescription">
        <source>dq.LBLUploadDescription</source>
        <translation>Cargar documento de descripción</translation>
    </message>
    <message id="dq.LBLEntrUploadDescription">
        <source>dq.LBLEntrUploadDescription</source>
        <translation>Seleccione el documento de descripción</translation>
    </message>
    <message id="dq.LBLDescriptionReference">
        <source>dq.LBLDescriptionReference</source>
        <translation>Consulte la hoja de especificaciones adjunta para más detalles.</translation>
    </message>
    <message id="dq.LBLPrinter">
        <source>dq.LBLPrinter</source>
        <translation>Impresora</translation>
    </message>
    <message id="dq.LBLSeconddisplay">
        <source>dq.LBLSeconddisplay</source>
        <translation>Segunda pantalla</translation>
    </message>
    <message id="dq.LBLHandfootswitch">
        <source>dq.LBLHandfootswitch</source>
        <translation>Interruptor de mano/pie</translation>
    </message>
    <message id="dq.LBLDensitydeterminationset">
        <source>dq.LBLDensitydeterminationset</source>
        <translation>Kit de determinación de densidad</translation>
    </message>
    <message id="dq.LBLDqstep5description">
        <source>dq.LBLDqstep5description</source>
        <translation>Registre la balanza o el sistema de pesaje elegido según los requisitos de esta cualificación del diseño.</translation>
    </message>
    <message id="dq.LBLDQDataSyncing">
        <source>dq.LBLDQDataSyncing</source>
        <translation>Sincronizando DQ...</translation>
    </message>
    <message id="dq.LBLAsPer">
        <source>dq.LBLAsPer</source>
        <translation>Según Ph. Eur. 2.1.7</translation>
    </message>
    <message id="dq.LBLCalibrateDqstep5description">
        <source>dq.LBLCalibrateDqstep5description</source>
        <translation>Indique el método de calibración y ajuste de la balanza elegida.</translation>
    </message>
    <message id="dq.LBLDesignqualificationstartedinstead">
        <source>dq.LBLDesignqualificationstartedinstead</source>
        <translation>La cualificación de diseño ya se había iniciado, por lo que no se ha omitido. Se abre en su primer paso.</translation>
    </message>
    <message id="iq.LBLDeliveryBill">
        <source>iq.LBLDeliveryBill</source>
        <translation>Albarán de entrega</translation>
    </message>
    <message id="iq.LBLTypeOfEquipment">
        <source>iq.LBLTypeOfEquipment</source>
        <translation>Tipo de equipo</translation>
    </message>
    <message id="iq.LBLEnterTheDeliveryNoteNumber">
        <source>iq.LBLEnterTheDeliveryNoteNumber</source>
        <translation>Introduzca el número de albarán</translation>
    </message>
    <message id="iq.LBLDeliveryNoteNumber">
        <source>iq.LBLDeliveryNoteNumber</source>
        <translation>Número de albarán</translation>
    </message>
    <message id="iq.LBLEnterTheType">
        <source>iq.LBLEnterTheType</source>
        <translation>Introduzca el tipo</translation>
    </message>
    <message id="iq.LBLEnterTheSerialNo">
        <source>iq.LBLEnterTheSerialNo</source>
        <translation>Introduzca el número de serie</translation>
    </message>
    <message id="iq.LBLSerialNo">
        <source>iq.LBLSerialNo</source>
        <translation>Número de serie</translation>
    </message>
    <message id="iq.LBLPowerSupplyUnit">
        <source>iq.LBLPowerSupplyUnit</source>
        <translation>Fuente de alimentación</translation>
    </message>
    <message id="iq.LBLWeighingPlate">
        <source>iq.LBLWeighingPlate</source>
        <translation>Plato de pesaje</translation>
    </message>
    <message id="iq.LBLType">
        <source>iq.LBLType</source>
        <translation>Tipo</translation>
    </message>
    <message id="iq.LBLEnterThePublicationNumber">
        <source>iq.LBLEnterThePublicationNumber</source>
        <translation>Introduzca el número de publicación</translation>
    </message>
    <message id="iq.LBLPublicationNumber">
        <source>iq.LBLPublicationNumber</source>
        <translation>Número de publicación</translation>
    </message>
    <message id="iq.LBLCEDeclarationOfConformity">
        <source>iq.LBLCEDeclarationOfConformity</source>
        <translation>Declaración de conformidad CE</translation>
    </message>
    <message id="iq.LBLEnterTheBuildingName">
        <source>iq.LBLEnterTheBuildingName</source>
        <translation>Introduzca el edificio</translation>
    </message>
    <message id="iq.LBLBuilding">
        <source>iq.LBLBuilding</source>
        <translation>Edificio</translation>
    </message>
    <message id="iq.LBLEnterTheRoomNumber">
        <source>iq.LBLEnterTheRoomNumber</source>
        <translation>Introduzca el número de sala</translation>
    </message>
    <message id="iq.LBLRoom">
        <source>iq.LBLRoom</source>
        <translation>Sala</translation>
    </message>
    <message id="iq.LBLEnterTheFloorNumber">
        <source>iq.LBLEnterTheFloorNumber</source>
        <translation>Introduzca la planta</translation>
    </message>
    <message id="iq.LBLFloor">
        <source>iq.LBLFloor</source>
        <translation>Planta</translation>
    </message>
    <message id="iq.LBLEnterThePlaceOfInstallation">
        <source>iq.LBLEnterThePlaceOfInstallation</source>
        <translation>Introduzca el lugar de instalación</translation>
    </message>
    <message id="iq.LBLPlaceOfInstallation">
        <source>iq.LBLPlaceOfInstallation</source>
        <translation>Lugar de instalación</translation>
    </message>
    <message id="iq.LBLAddress">
        <source>iq.LBLAddress</source>
        <translation>Dirección</translation>
    </message>
    <message id="iq.LBLEnterTheStreet">
        <source>iq.LBLEnterTheStreet</source>
        <translation>Introduzca la calle</translation>
    </message>
    <message id="iq.LBLStreet">
        <source>iq.LBLStreet</source>
        <translation>Calle</translation>
    </message>
    <message id="iq.LBLEnterTheCity">
        <source>iq.LBLEnterTheCity</source>
        <translation>Introduzca la ciudad</translation>
    </message>
    <message id="iq.LBLCity">
        <source>iq.LBLCity</source>
        <translation>Ciudad</translation>
    </message>
    <message id="iq.LBLEnterThePostalcode">
        <source>iq.LBLEnterThePostalcode</source>
        <translation>Introduzca el código postal</translation>
    </message>
    <message id="iq.LBLPostalcode">
        <source>iq.LBLPostalcode</source>
        <translation>Código postal</translation>
    </message>
    <message id="iq.LBLCountry">
        <source>iq.LBLCountry</source>
        <translation>País</translation>
    </message>
    <message id="iq.LBLEnterTheCountry">
        <source>iq.LBLEnterTheCountry</source>
        <translation>Introduzca el país</translation>
    </message>
    <message id="iq.LBLIsCloseToHeatOrWarm">
        <source>iq.LBLIsCloseToHeatOrWarm</source>
        <translation>¿Está cerca de fuentes de calor o de radiación térmica?</translation>
    </message>
    <message id="iq.LBLIsPlacedBelowWindowOrFan">
        <source>iq.LBLIsPlacedBelowWindowOrFan</source>
        <translation>¿Está situada bajo una ventana abierta, un ventilador, etc.?</translation>
    </message>
    <message id="iq.LBLAmbientConditionAccordingOwneroperator">
        <source>iq.LBLAmbientConditionAccordingOwneroperator</source>
        <translation>Condiciones ambientales según las instrucciones del usuario responsable</translation>
    </message>
    <message id="iq.LBLVeryStable">
        <source>iq.LBLVeryStable</source>
        <translation>Muy estable</translation>
    </message>
    <message id="iq.LBLStable">
        <source>iq.LBLStable</source>
        <translation>Estable</translation>
    </message>
    <message id="iq.LBLUnstable">
        <source>iq.LBLUnstable</source>
        <translation>Inestable</translation>
    </message>
    <message id="iq.LBLVeryUnstable">
        <source>iq.LBLVeryUnstable</source>
        <translation>Muy inestable</translation>
    </message>
    <message id="iq.LBLIsMainVoltageWithinInstallationOrOperationInstructions">
        <source>iq.LBLIsMainVoltageWithinInstallationOrOperationInstructions</source>
        <translation>¿Está la tensión de red dentro de lo indicado en las instrucciones de instalación / funcionamiento?</translation>
    </message>
    <message id="iq.LBLIsMainFrequencyWithinInstallationOrOperation">
        <source>iq.LBLIsMainFrequencyWithinInstallationOrOperation</source>
        <translation>¿Está la frecuencia de red dentro de lo indicado en las instrucciones de instalación / funcionamiento?</translation>
    </message>
    <message id="iq.LBLEnterTheRemarks">
        <source>iq.LBLEnterTheRemarks</source>
        <translation>Introduzca las observaciones</translation>
    </message>
    <message id="iq.LBLIsInterfaceParametersSetFitPeripherals">
        <source>iq.LBLIsInterfaceParametersSetFitPeripherals</source>
        <translation>¿Están los parámetros de interfaz ajustados a los periféricos?</translation>
    </message>
    <message id="iq.LBLConditionAccordingEquipmentSettings">
        <source>iq.LBLConditionAccordingEquipmentSettings</source>
        <translation>Condición según los ajustes del equipo</translation>
    </message>
    <message id="iq.LBLEquipmentSettingsAmbientConditionsPerIQ2">
        <source>iq.LBLEquipmentSettingsAmbientConditionsPerIQ2</source>
        <translation>Ajustes del equipo para las condiciones ambientales según IQ_3</translation>
    </message>
    <message id="iq.LBLIsCompiledWithWarmupTimePerInstallations">
        <source>iq.LBLIsCompiledWithWarmupTimePerInstallations</source>
        <translation>¿Se ha respetado el tiempo de calentamiento según las instrucciones de instalación?</translation>
    </message>
    <message id="iq.LBLIsTheEquipmentLevel">
        <source>iq.LBLIsTheEquipmentLevel</source>
        <translation>¿Está el equipo nivelado?</translation>
    </message>
    <message id="iq.LBLIsConnectionPeripheralsSupplyEstablished">
        <source>iq.LBLIsConnectionPeripheralsSupplyEstablished</source>
        <translation>¿Está establecida la conexión con los periféricos?</translation>
    </message>
    <message id="iq.LBLIsConnectionPowerSupplyEstablished">
        <source>iq.LBLIsConnectionPowerSupplyEstablished</source>
        <translation>¿Está establecida la conexión a la alimentación eléctrica?</translation>
    </message>
    <message id="iq.LBLIsThePowerCableConnectedEquipment">
        <source>iq.LBLIsThePowerCableConnectedEquipment</source>
        <translation>¿Está el cable de alimentación conectado al equipo?</translation>
    </message>
    <message id="iq.LBLIsInstallationBalancePerInstallations">
        <source>iq.LBLIsInstallationBalancePerInstallations</source>
        <translation>¿Se ha instalado la balanza según las instrucciones de instalación?</translation>
    </message>
    <message id="iq.LBLRemarks">
        <source>iq.LBLRemarks</source>
        <translation>Observaciones</translation>
    </message>
    <message id="iq.LBLPerformedDate">
        <source>iq.LBLPerformedDate</source>
        <translation>Fecha de realización</translation>
    </message>
    <message id="iq.LBLInitialCleaningPerformedBy">
        <source>iq.LBLInitialCleaningPerformedBy</source>
        <translation>Limpieza inicial realizada por</translation>
    </message>
    <message id="iq.LBLEnterNameWhoPerformedInitialCleaning">
        <source>iq.LBLEnterNameWhoPerformedInitialCleaning</source>
        <translation>Introduzca el nombre de quien realizó la limpieza inicial</translation>
    </message>
    <message id="iq.LBLPlaceOfStorage">
        <source>iq.LBLPlaceOfStorage</source>
        <translation>Lugar de almacenamiento</translation>
    </message>
    <message id="iq.LBLEnterThePlaceStorage">
        <source>iq.LBLEnterThePlaceStorage</source>
        <translation>Introduzca el lugar de almacenamiento</translation>
    </message>
    <message id="iq.LBLEnterDocumentNumber">
        <source>iq.LBLEnterDocumentNumber</source>
        <translation>Introduzca el número de documento</translation>
    </message>
    <message id="iq.LBLDocumentNumber">
        <source>iq.LBLDocumentNumber</source>
        <translation>Número de documento</translation>
    </message>
    <message id="iq.LBLAreCleaningInstructionAvailable">
        <source>iq.LBLAreCleaningInstructionAvailable</source>
        <translation>¿Hay instrucciones de limpieza disponibles?</translation>
    </message>
    <message id="iq.LBLIsTemperatureWithinInstallationOrOperation">
        <source>iq.LBLIsTemperatureWithinInstallationOrOperation</source>
        <translation>¿Está la temperatura dentro de lo indicado en las instrucciones de instalación / funcionamiento?</translation>
    </message>
    <message id="iq.LBLInstallationOrOperationInstructions">
        <source>iq.LBLInstallationOrOperationInstructions</source>
        <translation>Instrucciones de instalación / funcionamiento</translation>
    </message>
    <message id="iq.LBLEnterTheWorkInstructions">
        <source>iq.LBLEnterTheWorkInstructions</source>
        <translation>Instrucciones de trabajo</translation>
    </message>
    <message id="iq.LBLAddNewWorkInstructions">
        <source>iq.LBLAddNewWorkInstructions</source>
        <translation>Añadir nuevas instrucciones de trabajo</translation>
    </message>
    <message id="iq.LBLCreatedby">
        <source>iq.LBLCreatedby</source>
        <translation>Creado por</translation>
    </message>
    <message id="iq.LBLEnterTheImpactOfDeviation">
        <source>iq.LBLEnterTheImpactOfDeviation</source>
        <translation>Introduzca el impacto de la desviación</translation>
    </message>
    <message id="iq.LBLEnterTheAssessmentOfDeviation">
        <source>iq.LBLEnterTheAssessmentOfDeviation</source>
        <translation>Introduzca la evaluación de la desviación</translation>
    </message>
    <message id="iq.LBLEnterTheDescriptionOfMeasureOfElimination">
        <source>iq.LBLEnterTheDescriptionOfMeasureOfElimination</source>
        <translation>Introduzca la descripción de la medida correctiva</translation>
    </message>
    <message id="iq.LBLDeviationType">
        <source>iq.LBLDeviationType</source>
        <translation>Tipo de desviación</translation>
    </message>
    <message id="iq.LBLEnterTheDeviationNumber">
        <source>iq.LBLEnterTheDeviationNumber</source>
        <translation>Introduzca el número de desviación</translation>
    </message>
    <message id="iq.LBLDeviationNumber">
        <source>iq.LBLDeviationNumber</source>
        <translation>Número de desviación</translation>
    </message>
    <message id="iq.LBLImpactOfDeviation">
        <source>iq.LBLImpactOfDeviation</source>
        <translation>Impacto de la desviación</translation>
    </message>
    <message id="iq.LBLAssessmentOfDeviation">
        <source>iq.LBLAssessmentOfDeviation</source>
        <translation>Evaluación de la desviación</translation>
    </message>
    <message id="iq.LBLDescriptionOfMeasureOfElimination">
        <source>iq.LBLDescriptionOfMeasureOfElimination</source>
        <translation>Descripción de la medida correctiva</translation>
    </message>
    <message id="iq.LBLEnterTheDeviations">
        <source>iq.LBLEnterTheDeviations</source>
        <translation>Desviaciones</translation>
    </message>
    <message id="iq.LBLAddNewDeviations">
        <source>iq.LBLAddNewDeviations</source>
        <translation>Añadir nueva desviación</translation>
    </message>
    <message id="iq.LBLAssessmentOfIQ">
        <source>iq.LBLAssessmentOfIQ</source>
        <translation>Evaluación de la IQ</translation>
    </message>
    <message id="iq.LBLDetailsOfReservation">
        <source>iq.LBLDetailsOfReservation</source>
        <translation>Detalles de la reserva</translation>
    </message>
    <message id="iq.LBLQualificationTeam">
        <source>iq.LBLQualificationTeam</source>
        <translation>Equipo de cualificación</translation>
    </message>
    <message id="iq.LBLCreatedandtestedby">
        <source>iq.LBLCreatedandtestedby</source>
        <translation>Creado y comprobado por</translation>
    </message>
    <message id="iq.LBLEnterTheAuthorName">
        <source>iq.LBLEnterTheAuthorName</source>
        <translation>Introduzca el nombre del autor</translation>
    </message>
    <message id="iq.LBLAuthor">
        <source>iq.LBLAuthor</source>
        <translation>Autor</translation>
    </message>
    <message id="iq.LBLEquipmentManufacturerName">
        <source>iq.LBLEquipmentManufacturerName</source>
        <translation>Nombre del fabricante del equipo</translation>
    </message>
    <message id="iq.LBLEnterTheEquipmentManufacturerName">
        <source>iq.LBLEnterTheEquipmentManufacturerName</source>
        <translation>Introduzca el nombre del fabricante del equipo</translation>
    </message>
    <message id="iq.LBLVisualCheckOfSystemComponents">
        <source>iq.LBLVisualCheckOfSystemComponents</source>
        <translation>Inspección visual de los componentes del sistema</translation>
    </message>
    <message id="iq.LBLGenericRiskAnalysis">
        <source>iq.LBLGenericRiskAnalysis</source>
        <translation>Análisis de riesgos genérico</translation>
    </message>
    <message id="iq.LBLDeviations">
        <source>iq.LBLDeviations</source>
        <translation>Desviaciones</translation>
    </message>
    <message id="iq.LBLAssessmentOfDeviations">
        <source>iq.LBLAssessmentOfDeviations</source>
        <translation>Evaluación de las desviaciones</translation>
    </message>
    <message id="iq.LBLFinalReport">
        <source>iq.LBLFinalReport</source>
        <translation>Informe final</translation>
    </message>
    <message id="iq.LBLInitialCleaning">
        <source>iq.LBLInitialCleaning</source>
        <translation>Limpieza inicial</translation>
    </message>
    <message id="iq.LBLHardwareInstallation">
        <source>iq.LBLHardwareInstallation</source>
        <translation>Instalación del hardware</translation>
    </message>
    <message id="iq.LBLSignatureidentification">
        <source>iq.LBLSignatureidentification</source>
        <translation>Identificación de firmas</translation>
    </message>
    <message id="iq.LBLAddidentification">
        <source>iq.LBLAddidentification</source>
        <translation>Añadir identificación</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDeliveryBill">
        <source>iq.LBLPleaseProvideInputForDeliveryBill</source>
        <translation>Indique el albarán de entrega</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForTypeOfEquipment">
        <source>iq.LBLPleaseProvideInputForTypeOfEquipment</source>
        <translation>Indique el tipo de equipo</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPowerSupplyUnit">
        <source>iq.LBLPleaseProvideInputForPowerSupplyUnit</source>
        <translation>Indique la fuente de alimentación</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForWeighingPlate">
        <source>iq.LBLPleaseProvideInputForWeighingPlate</source>
        <translation>Indique el plato de pesaje</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForInstallationOperationInstructions">
        <source>iq.LBLPleaseProvideInputForInstallationOperationInstructions</source>
        <translation>Indique las instrucciones de instalación / funcionamiento</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCEDeclarationOfConformity">
        <source>iq.LBLPleaseProvideInputForCEDeclarationOfConformity</source>
        <translation>Indique la declaración de conformidad CE</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDeliveryNoteNumber">
        <source>iq.LBLPleaseProvideInputForDeliveryNoteNumber</source>
        <translation>Indique el número de albarán</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForType">
        <source>iq.LBLPleaseProvideInputForType</source>
        <translation>Indique el tipo</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForSerialNo">
        <source>iq.LBLPleaseProvideInputForSerialNo</source>
        <translation>Indique el número de serie</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForBuildingName">
        <source>iq.LBLPleaseProvideInputForBuildingName</source>
        <translation>Indique el edificio</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPublicationNumber">
        <source>iq.LBLPleaseProvideInputForPublicationNumber</source>
        <translation>Indique el número de publicación</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForFloorNumber">
        <source>iq.LBLPleaseProvideInputForFloorNumber</source>
        <translation>Indique la planta</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForRoom">
        <source>iq.LBLPleaseProvideInputForRoom</source>
        <translation>Indique la sala</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPlaceOfInstallation">
        <source>iq.LBLPleaseProvideInputForPlaceOfInstallation</source>
        <translation>Indique el lugar de instalación</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForStreet">
        <source>iq.LBLPleaseProvideInputForStreet</source>
        <translation>Indique la calle</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCity">
        <source>iq.LBLPleaseProvideInputForCity</source>
        <translation>Indique la ciudad</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPostalcode">
        <source>iq.LBLPleaseProvideInputForPostalcode</source>
        <translation>Indique el código postal</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCountry">
        <source>iq.LBLPleaseProvideInputForCountry</source>
        <translation>Indique el país</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsCloseToHeatOrWarm">
        <source>iq.LBLPleaseProvideInputForIsCloseToHeatOrWarm</source>
        <translation>Indique si está cerca de fuentes de calor o de radiación térmica</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsPlacedBelowWindowOrFan">
        <source>iq.LBLPleaseProvideInputForIsPlacedBelowWindowOrFan</source>
        <translation>Indique si está situada bajo una ventana abierta, un ventilador, etc.</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator">
        <source>iq.LBLPleaseProvideInputForAmbientConditionAccordingOwneroperator</source>
        <translation>Indique las condiciones ambientales según las instrucciones del usuario responsable</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation">
        <source>iq.LBLPleaseProvideInputForIsTemperatureWithinInstallationOrOperation</source>
        <translation>Indique si la temperatura está dentro de lo indicado en las instrucciones de instalación / funcionamiento</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions">
        <source>iq.LBLPleaseProvideInputForIsMainVoltageWithinInstallationOrOperationInstructions</source>
        <translation>Indique si la tensión de red está dentro de lo indicado en las instrucciones de instalación / funcionamiento</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation">
        <source>iq.LBLPleaseProvideInputForIsMainFrequencyWithinInstallationOrOperation</source>
        <translation>Indique si la frecuencia de red está dentro de lo indicado en las instrucciones de instalación / funcionamiento</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions">
        <source>iq.LBLPleaseProvideInputForIsInstallationBalancePerInstructions</source>
        <translation>Indique si la balanza se ha instalado según las instrucciones</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment">
        <source>iq.LBLPleaseProvideInputForIsThePowerCableConnectedEquipment</source>
        <translation>Indique si el cable de alimentación está conectado al equipo</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished">
        <source>iq.LBLPleaseProvideInputForIsConnectionPowerSupplyEstablished</source>
        <translation>Indique si está establecida la conexión a la alimentación eléctrica</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment">
        <source>iq.LBLPleaseProvideInputForIsThePeripheralConnectedEquipment</source>
        <translation>Indique si está establecida la conexión con los periféricos</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsTheEquipmentLevel">
        <source>iq.LBLPleaseProvideInputForIsTheEquipmentLevel</source>
        <translation>Indique si el equipo está nivelado</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations">
        <source>iq.LBLPleaseProvideInputForIsCompiledWithWarmupTimePerInstallations</source>
        <translation>Indique si se ha respetado el tiempo de calentamiento según las instrucciones de instalación</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2">
        <source>iq.LBLPleaseProvideInputForEquipmentSettingsAmbientConditionsPerIQ2</source>
        <translation>Indique los ajustes del equipo para las condiciones ambientales según IQ_3</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings">
        <source>iq.LBLPleaseProvideInputForConditionAccordingEquipmentSettings</source>
        <translation>Indique la condición según los ajustes del equipo</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals">
        <source>iq.LBLPleaseProvideInputForIsInterfaceParametersSetFitPeripherals</source>
        <translation>Indique si los parámetros de interfaz están ajustados a los periféricos</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForAreCleaningInstructionAvailable">
        <source>iq.LBLPleaseProvideInputForAreCleaningInstructionAvailable</source>
        <translation>Indique si hay instrucciones de limpieza disponibles</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForDocumentNumber">
        <source>iq.LBLPleaseProvideInputForDocumentNumber</source>
        <translation>Indique el número de documento</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForInitialCleaningPerformedBy">
        <source>iq.LBLPleaseProvideInputForInitialCleaningPerformedBy</source>
        <translation>Indique quién realizó la limpieza inicial</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPlaceOfStorage">
        <source>iq.LBLPleaseProvideInputForPlaceOfStorage</source>
        <translation>Indique el lugar de almacenamiento</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForPerformedDate">
        <source>iq.LBLPleaseProvideInputForPerformedDate</source>
        <translation>Indique la fecha de realización</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForEquipmentManufacturerName">
        <source>iq.LBLPleaseProvideInputForEquipmentManufacturerName</source>
        <translation>Indique el nombre del fabricante del equipo</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForModelOrEquipmentType">
        <source>iq.LBLPleaseProvideInputForModelOrEquipmentType</source>
        <translation>Indique el modelo o el tipo de equipo</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputForCreatedDate">
        <source>iq.LBLPleaseProvideInputForCreatedDate</source>
        <translation>Indique la fecha de creación</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputfordeviationnumber">
        <source>iq.LBLPleaseProvideInputfordeviationnumber</source>
        <translation>Indique el número de desviación</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputforsignature">
        <source>iq.LBLPleaseProvideInputforsignature</source>
        <translation>Indique la firma</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputfordescription">
        <source>iq.LBLPleaseProvideInputfordescription</source>
        <translation>Indique la descripción</translation>
    </message>
    <message id="iq.LBLTitle">
        <source>iq.LBLTitle</source>
        <translation>Título</translation>
    </message>
    <message id="iq.LBLAvailableAndApproved">
        <source>iq.LBLAvailableAndApproved</source>
        <translation>Disponible y aprobado</translation>
    </message>
    <message id="iq.LBLRevisionNumber">
        <source>iq.LBLRevisionNumber</source>
        <translation>Número de revisión</translation>
    </message>
    <message id="iq.LBLEnterthetitle">
        <source>iq.LBLEnterthetitle</source>
        <translation>Introduzca el título</translation>
    </message>
    <message id="iq.LBLPleaseprovidethetitle">
        <source>iq.LBLPleaseprovidethetitle</source>
        <translation>Indique el título</translation>
    </message>
    <message id="iq.LBLAvailableintheapprovedmanner">
        <source>iq.LBLAvailableintheapprovedmanner</source>
        <translation>Disponible en la forma aprobada</translation>
    </message>
    <message id="iq.LBLEnterthedocumentnumber">
        <source>iq.LBLEnterthedocumentnumber</source>
        <translation>Introduzca el número de documento</translation>
    </message>
    <message id="iq.LBLPleaseprovidethedocumentnumber">
        <source>iq.LBLPleaseprovidethedocumentnumber</source>
        <translation>Indique el número de documento</translation>
    </message>
    <message id="iq.LBLPleaseprovidetherevisionnumber">
        <source>iq.LBLPleaseprovidetherevisionnumber</source>
        <translation>Indique el número de revisión</translation>
    </message>
    <message id="iq.LBLRevisionnumber">
        <source>iq.LBLRevisionnumber</source>
        <translation>Número de revisión</translation>
    </message>
    <message id="iq.LBLEntertherevisionnumber">
        <source>iq.LBLEntertherevisionnumber</source>
        <translation>Introduzca el número de revisión</translation>
    </message>
    <message id="iq.LBLWorkInstructions">
        <source>iq.LBLWorkInstructions</source>
        <translation>Instrucciones de trabajo</translation>
    </message>
    <message id="iq.LBLPleaseProvideInputforAuthorName">
        <source>iq.LBLPleaseProvideInputforAuthorName</source>
        <translation>Indique el nombre del autor</translation>
    </message>
    <message id="iq.LBLEquipmentSettings">
        <source>iq.LBLEquipmentSettings</source>
        <translation>Ajustes del equipo</translation>
    </message>
    <message id="iq.LBLCritical">
        <source>iq.LBLCritical</source>
        <translation>Crítica</translation>
    </message>
    <message id="iq.LBLMajor">
        <source>iq.LBLMajor</source>
        <translation>Grave</translation>
    </message>
    <message id="iq.LBLNormal">
        <source>iq.LBLNormal</source>
        <translation>Normal</translation>
    </message>
    <message id="iq.LBLMinor">
        <source>iq.LBLMinor</source>
        <translation>Leve</translation>
    </message>
    <message id="iq.LBLWithoutcrucialdeviation">
        <source>iq.LBLWithoutcrucialdeviation</source>
        <translation>Todas las pruebas se realizaron correctamente sin desviaciones críticas y los formularios se cumplimentaron.</translation>
    </message>
    <message id="iq.LBLCrucialdeviationeliminated">
        <source>iq.LBLCrucialdeviationeliminated</source>
        <translation>Todas las pruebas se realizaron correctamente, las desviaciones críticas se eliminaron y los formularios se cumplimentaron.</translation>
    </message>
    <message id="iq.LBLCrucialdeviation">
        <source>iq.LBLCrucialdeviation</source>
        <translation>Se detectaron desviaciones críticas; la cualificación no puede completarse hasta que se eliminen.</translation>
    </message>
    <message id="iq.LBLInstallationqualificationsuccess1">
        <source>iq.LBLInstallationqualificationsuccess1</source>
        <translation>La cualificación de la instalación se ha</translation>
    </message>
    <message id="iq.LBLInstallationqualificationsuccess2">
        <source>iq.LBLInstallationqualificationsuccess2</source>
        <translation>completado correctamente</translation>
    </message>
    <message id="iq.LBLNodeviations">
        <source>iq.LBLNodeviations</source>
        <translation>No se ha detectado ninguna desviación</translation>
    </message>
    <message id="iq.LBLIqstep1testdescription">
        <source>iq.LBLIqstep1testdescription</source>
        <translation>  Compruebe el contenido del suministro con el albarán y el pedido e inspeccione los componentes del sistema en busca de daños visibles.</translation>
    </message>
    <message id="iq.LBLIqstep1acceptancecriterion">
        <source>iq.LBLIqstep1acceptancecriterion</source>
        <translation>  El suministro está completo y los componentes no presentan daños.</translation>
    </message>
    <message id="iq.LBLIqstep2testdescription">
        <source>iq.LBLIqstep2testdescription</source>
        <translation>  Compruebe que el lugar de instalación cumple los requisitos de las instrucciones de instalación (calor, corrientes de aire, vibraciones, temperatura, alimentación de red).</translation>
    </message>
    <message id="iq.LBLIqstep2acceptancecriterion">
        <source>iq.LBLIqstep2acceptancecriterion</source>
        <translation>  El lugar de instalación es adecuado para el equipo.</translation>
    </message>
    <message id="iq.LBLSubtitlePOI">
        <source>iq.LBLSubtitlePOI</source>
        <translation>Lugar de instalación</translation>
    </message>
    <message id="iq.LBLSubtiltescopeofdelivery">
        <source>iq.LBLSubtiltescopeofdelivery</source>
        <translation>Contenido del suministro</translation>
    </message>
    <message id="iq.LBLSubtitlePOICondition">
        <source>iq.LBLSubtitlePOICondition</source>
        <translation>Condiciones en el lugar de instalación</translation>
    </message>
    <message id="iq.LBLSubsubtitleheatradiation">
        <source>iq.LBLSubsubtitleheatradiation</source>
        <translation>Radiación térmica</translation>
    </message>
    <message id="iq.LBLSubsubtitledirectdraft">
        <source>iq.LBLSubsubtitledirectdraft</source>
        <translation>Corriente de aire directa</translation>
    </message>
    <message id="iq.LBLSubsubtitleambientcondition">
        <source>iq.LBLSubsubtitleambientcondition</source>
        <translation>Condiciones ambientales</translation>
    </message>
    <message id="iq.LBLSubsubtitletemperature">
        <source>iq.LBLSubsubtitletemperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="iq.LBLSubsubtitlemainsvoltage">
        <source>iq.LBLSubsubtitlemainsvoltage</source>
        <translation>Tensión de red</translation>
    </message>
    <message id="iq.LBLSubsubtitlemainsfrequency">
        <source>iq.LBLSubsubtitlemainsfrequency</source>
        <translation>Frecuencia de red</translation>
    </message>
    <message id="iq.LBLIqstep3testdescription">
        <source>iq.LBLIqstep3testdescription</source>
        <translation>  Instale la balanza según las instrucciones de instalación y conéctela a la alimentación eléctrica y a los periféricos.</translation>
    </message>
    <message id="iq.LBLIqstep3acceptancecriterion">
        <source>iq.LBLIqstep3acceptancecriterion</source>
        <translation>  La balanza está instalada, nivelada y conectada correctamente.</translation>
    </message>
    <message id="iq.LBLSubtitlesystemcomponents">
        <source>iq.LBLSubtitlesystemcomponents</source>
        <translation>Componentes del sistema</translation>
    </message>
    <message id="iq.LBLIqstep4testdescription">
        <source>iq.LBLIqstep4testdescription</source>
        <translation>  Ajuste el equipo a las condiciones ambientales del lugar de instalación y configure los parámetros de interfaz para los periféricos conectados.</translation>
    </message>
    <message id="iq.LBLIqstep4acceptancecriterion">
        <source>iq.LBLIqstep4acceptancecriterion</source>
        <translation>  Los ajustes del equipo corresponden a las condiciones ambientales y a los periféricos.</translation>
    </message>
    <message id="iq.LBLSubtitleequipmentsettings">
        <source>iq.LBLSubtitleequipmentsettings</source>
        <translation>Ajustes del equipo</translation>
    </message>
    <message id="iq.LBLIqstep5testdescription">
        <source>iq.LBLIqstep5testdescription</source>
        <translation>  Limpie el equipo antes del primer uso según las instrucciones de limpieza y documente la limpieza.</translation>
    </message>
    <message id="iq.LBLIqstep5acceptancecriterion">
        <source>iq.LBLIqstep5acceptancecriterion</source>
        <translation>  La limpieza inicial se ha realizado y documentado.</translation>
    </message>
    <message id="iq.LBLIqstep6testdescription">
        <source>iq.LBLIqstep6testdescription</source>
        <translation>  Enumere las instrucciones de trabajo aplicables al equipo y compruebe que están disponibles en la forma aprobada.</translation>
    </message>
    <message id="iq.LBLIqstep6acceptancecriterion">
        <source>iq.LBLIqstep6acceptancecriterion</source>
        <translation>  Las instrucciones de trabajo están disponibles y aprobadas.</translation>
    </message>
    <message id="iq.LBLWasinstallationqualificationcompletedsuccessfully">
        <source>iq.LBLWasinstallationqualificationcompletedsuccessfully</source>
        <translation>¿Se ha completado correctamente la cualificación de la instalación?</translation>
    </message>
    <message id="iq.LBLUploadinitialcleaningdocument">
        <source>iq.LBLUploadinitialcleaningdocument</source>
        <translation>Cargue el documento de limpieza inicial</translation>
    </message>
    <message id="iq.LBLPleaseprovideAvailableInTheApprovedManner">
        <source>iq.LBLPleaseprovideAvailableInTheApprovedManner</source>
        <translation>Indique si está disponible en la forma aprobada</translation>
    </message>
    <message id="iq.LBLPleaseprovideinputforassessmentofIQ">
        <source>iq.LBLPleaseprovideinputforassessmentofIQ</source>
        <translation>Indique la evaluación de la IQ</translation>
    </message>
    <message id="iq.LBLIQDataSyncing">
        <source>iq.LBLIQDataSyncing</source>
        <translation>Sincronizando IQ...</translation>
    </message>
    <message id="iq.ERRReadGenericRiskAnalysis">
        <source>iq.ERRReadGenericRiskAnalysis</source>
        <translation>Lea el "documento de análisis de riesgos genérico" antes de enviar el paso 7 de la IQ</translation>
    </message>
    <message id="iq.LBLEnsureReadGenericRiskAnalysis">
        <source>iq.LBLEnsureReadGenericRiskAnalysis</source>
        <translation>Asegúrese de haber leído el "documento de análisis de riesgos genérico" antes de enviar el paso 7 de la IQ</translation>
    </message>
    <message id="iq.LBLReadGenericRiskAnalysis">
        <source>iq.LBLReadGenericRiskAnalysis</source>
        <translation>Leer el análisis de riesgos genérico</translation>
    </message>
    <message id="mq.LBLMaintenancequalification">
        <source>mq.LBLMaintenancequalification</source>
        <translation>Cualificación de mantenimiento</translation>
    </message>
    <message id="mq.LBLServiceprovider">
        <source>mq.LBLServiceprovider</source>
        <translation>Proveedor de servicios</translation>
    </message>
    <message id="mq.LBLMaintenancefrequency">
        <source>mq.LBLMaintenancefrequency</source>
        <translation>Frecuencia de mantenimiento</translation>
    </message>
    <message id="mq.LBLMaintenanceprotocol">
        <source>mq.LBLMaintenanceprotocol</source>
        <translation>Protocolo de mantenimiento</translation>
    </message>
    <message id="mq.LBLAcceptanceofMQ">
        <source>mq.LBLAcceptanceofMQ</source>
        <translation>Aceptación de la MQ</translation>
    </message>
    <message id="mq.LBLPerformmaintenancequalification">
        <source>mq.LBLPerformmaintenancequalification</source>
        <translation>Realizar cualificación de mantenimiento</translation>
    </message>
    <message id="mq.LBLQualificationnumber">
        <source>mq.LBLQualificationnumber</source>
        <translation>Número de cualificación</translation>
    </message>
    <message id="mq.LBLReviewedby">
        <source>mq.LBLReviewedby</source>
        <translation>Revisado por</translation>
    </message>
    <message id="mq.LBLRevieweddate">
        <source>mq.LBLRevieweddate</source>
        <translation>Fecha de revisión</translation>
    </message>
    <message id="mq.LBLNameofthecontactperson">
        <source>mq.LBLNameofthecontactperson</source>
        <translation>Nombre de la persona de contacto</translation>
    </message>
    <message id="mq.LBLEnterthenameofcontactperson">
        <source>mq.LBLEnterthenameofcontactperson</source>
        <translation>Introduzca el nombre de la persona de contacto</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforNameofthecontactperson">
        <source>mq.LBLPleaseprovideinputforNameofthecontactperson</source>
        <translation>Indique el nombre de la persona de contacto</translation>
    </message>
    <message id="mq.LBLFax">
        <source>mq.LBLFax</source>
        <translation>Fax</translation>
    </message>
    <message id="mq.LBLEnterthefax">
        <source>mq.LBLEnterthefax</source>
        <translation>Introduzca el número de fax</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforfax">
        <source>mq.LBLPleaseprovideinputforfax</source>
        <translation>Indique el número de fax</translation>
    </message>
    <message id="mq.LBLAddress">
        <source>mq.LBLAddress</source>
        <translation>Dirección</translation>
    </message>
    <message id="mq.LBLContactnumber">
        <source>mq.LBLContactnumber</source>
        <translation>Número de contacto</translation>
    </message>
    <message id="mq.LBLEnterthecontactnumber">
        <source>mq.LBLEnterthecontactnumber</source>
        <translation>Introduzca el número de contacto</translation>
    </message>
    <message id="mq.LBLPleaseproivdeinputforcontactnumber">
        <source>mq.LBLPleaseproivdeinputforcontactnumber</source>
        <translation>Indique el número de contacto</translation>
    </message>
    <message id="mq.LBLEmail">
        <source>mq.LBLEmail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="mq.LBLEntertheemailaddress">
        <source>mq.LBLEntertheemailaddress</source>
        <translation>Introduzca la dirección de correo electrónico</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforemail">
        <source>mq.LBLPleaseprovideinputforemail</source>
        <translation>Indique la dirección de correo electrónico</translation>
    </message>
    <message id="mq.LBLMaintenancecontactavailable">
        <source>mq.LBLMaintenancecontactavailable</source>
        <translation>Contrato de mantenimiento disponible</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputformaintenancecontact">
        <source>mq.LBLPleaseprovideinputformaintenancecontact</source>
        <translation>Indique si hay un contrato de mantenimiento</translation>
    </message>
    <message id="mq.LBLMaintenancequalificationinterval">
        <source>mq.LBLMaintenancequalificationinterval</source>
        <translation>Intervalo de la cualificación de mantenimiento</translation>
    </message>
    <message id="mq.LBLMonthly">
        <source>mq.LBLMonthly</source>
        <translation>Mensual</translation>
    </message>
    <message id="mq.LBLYearly">
        <source>mq.LBLYearly</source>
        <translation>Anual</translation>
    </message>
    <message id="mq.LBLCustom">
        <source>mq.LBLCustom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="mq.LBLNotrequired">
        <source>mq.LBLNotrequired</source>
        <translation>No necesario</translation>
    </message>
    <message id="mq.LBLMaintenanceintervalindays">
        <source>mq.LBLMaintenanceintervalindays</source>
        <translation>Intervalo de mantenimiento (en días)</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMaintenanceinterval">
        <source>mq.LBLPleaseprovideinputforMaintenanceinterval</source>
        <translation>Indique el intervalo de mantenimiento</translation>
    </message>
    <message id="mq.LBLWouldyouliketoalterthemaintenancequalificationscheduling">
        <source>mq.LBLWouldyouliketoalterthemaintenancequalificationscheduling</source>
        <translation>¿Desea modificar la programación de la cualificación de mantenimiento?</translation>
    </message>
    <message id="mq.LBLDate">
        <source>mq.LBLDate</source>
        <translation>Fecha</translation>
    </message>
    <message id="mq.LBLPerformedby">
        <source>mq.LBLPerformedby</source>
        <translation>Realizado por</translation>
    </message>
    <message id="mq.LBLEntertheperformanceofficername">
        <source>mq.LBLEntertheperformanceofficername</source>
        <translation>Introduzca el nombre de quien lo realizó</translation>
    </message>
    <message id="mq.LBLSignature">
        <source>mq.LBLSignature</source>
        <translation>Firma</translation>
    </message>
    <message id="mq.LBLEntertheequipmentmanufacturer">
        <source>mq.LBLEntertheequipmentmanufacturer</source>
        <translation>Introduzca el fabricante del equipo</translation>
    </message>
    <message id="mq.LBLEquipmentwascleaned">
        <source>mq.LBLEquipmentwascleaned</source>
        <translation>El equipo se limpió</translation>
    </message>
    <message id="mq.LBLMetrologicaltestperformed">
        <source>mq.LBLMetrologicaltestperformed</source>
        <translation>Prueba metrológica realizada</translation>
    </message>
    <message id="mq.LBLTestcertificatewasissued">
        <source>mq.LBLTestcertificatewasissued</source>
        <translation>Se emitió el certificado de prueba</translation>
    </message>
    <message id="mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3">
        <source>mq.LBLMetrologicaltestwasperformedsuccessfullyasperOQ_3</source>
        <translation>La prueba metrológica se realizó correctamente según OQ_3</translation>
    </message>
    <message id="mq.LBLNextmaintenance">
        <source>mq.LBLNextmaintenance</source>
        <translation>Próximo mantenimiento</translation>
    </message>
    <message id="mq.LBLAddmaintenancelog">
        <source>mq.LBLAddmaintenancelog</source>
        <translation>Añadir registro de mantenimiento</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforDate">
        <source>mq.LBLPleaseprovideinputforDate</source>
        <translation>Indique la fecha</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforperformedby">
        <source>mq.LBLPleaseprovideinputforperformedby</source>
        <translation>Indique quién lo realizó</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforsignature">
        <source>mq.LBLPleaseprovideinputforsignature</source>
        <translation>Indique la firma</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMeterlogicaltestperformed">
        <source>mq.LBLPleaseprovideinputforMeterlogicaltestperformed</source>
        <translation>Indique si se realizó la prueba metrológica</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforTestcertificate">
        <source>mq.LBLPleaseprovideinputforTestcertificate</source>
        <translation>Indique si se emitió el certificado de prueba</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed">
        <source>mq.LBLPleaseprovideinputforMeterlogicaltestwasperformed</source>
        <translation>Indique si la prueba metrológica se realizó correctamente según OQ_3</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforNextMaintenance">
        <source>mq.LBLPleaseprovideinputforNextMaintenance</source>
        <translation>Indique el próximo mantenimiento</translation>
    </message>
    <message id="mq.LBLMQDataSyncing">
        <source>mq.LBLMQDataSyncing</source>
        <translation>Sincronizando MQ...</translation>
    </message>
    <message id="mq.LBLPleaseprovideinputforEquipmentwasclosed">
        <source>mq.LBLPleaseprovideinputforEquipmentwasclosed</source>
        <translation>Indique si el equipo se limpió</translation>
    </message>
    <message id="oq.LBLIstheswitchontheunitingoodworkingcondition">
        <source>oq.LBLIstheswitchontheunitingoodworkingcondition</source>
        <translation>¿Funciona correctamente el encendido del equipo?</translation>
    </message>
    <message id="oq.LBLIsturningofftheapplianceingoodworkingcondition">
        <source>oq.LBLIsturningofftheapplianceingoodworkingcondition</source>
        <translation>¿Funciona correctamente el apagado del equipo?</translation>
    </message>
    <message id="oq.LBLIsthetarefunctionontheunitingoodworkingcondition">
        <source>oq.LBLIsthetarefunctionontheunitingoodworkingcondition</source>
        <translation>¿Funciona correctamente la función de tara del equipo?</translation>
    </message>
    <message id="oq.LBLIstheprintfunctionontheunitingoodworkingcondition">
        <source>oq.LBLIstheprintfunctionontheunitingoodworkingcondition</source>
        <translation>¿Funciona correctamente la función de impresión del equipo?</translation>
    </message>
    <message id="oq.LBLSpecialfunctions">
        <source>oq.LBLSpecialfunctions</source>
        <translation>Funciones especiales</translation>
    </message>
    <message id="oq.LBLAddnewfunctions">
        <source>oq.LBLAddnewfunctions</source>
        <translation>Añadir nueva función</translation>
    </message>
    <message id="oq.LBLRemarks">
        <source>oq.LBLRemarks</source>
        <translation>Observaciones</translation>
    </message>
    <message id="oq.LBLEnteryourremarks">
        <source>oq.LBLEnteryourremarks</source>
        <translation>Introduzca sus observaciones</translation>
    </message>
    <message id="oq.LBLEquipmentmovestoOnmode">
        <source>oq.LBLEquipmentmovestoOnmode</source>
        <translation>Encienda el equipo: pasa al modo de funcionamiento.</translation>
    </message>
    <message id="oq.LBLEquipmentmovestoOFFStandbymode">
        <source>oq.LBLEquipmentmovestoOFFStandbymode</source>
        <translation>Apague el equipo: pasa al modo apagado / en espera.</translation>
    </message>
    <message id="oq.LBLPutloadonweighingpanpressthetareKeybalancereadoutwillshowzero">
        <source>oq.LBLPutloadonweighingpanpressthetareKeybalancereadoutwillshowzero</source>
        <translation>Coloque una carga en el plato de pesaje y pulse la tecla de tara: la balanza indica cero.</translation>
    </message>
    <message id="oq.LBLPutloadonweighingpantriggerprintweighedresultwillbeissuedviainterface">
        <source>oq.LBLPutloadonweighingpantriggerprintweighedresultwillbeissuedviainterface</source>
        <translation>Coloque una carga en el plato de pesaje e inicie una impresión: el resultado de pesaje se emite por la interfaz.</translation>
    </message>
    <message id="oq.LBLFunctionname">
        <source>oq.LBLFunctionname</source>
        <translation>Nombre de la función</translation>
    </message>
    <message id="oq.LBLEnterthefunctionsname">
        <source>oq.LBLEnterthefunctionsname</source>
        <translation>Introduzca el nombre de la función</translation>
    </message>
    <message id="oq.LBLDescriptiononthefunction">
        <source>oq.LBLDescriptiononthefunction</source>
        <translation>Descripción de la función</translation>
    </message>
    <message id="oq.LBLEnterthedescriptionofthefunction">
        <source>oq.LBLEnterthedescriptionofthefunction</source>
        <translation>Introduzca la descripción de la función</translation>
    </message>
    <message id="oq.LBLIsthefunctionalityingoodworkingcondition">
        <source>oq.LBLIsthefunctionalityingoodworkingcondition</source>
        <translation>¿Funciona correctamente la función?</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIstheswitchontheunitingoodworkingcondition</source>
        <translation>Indique si el encendido del equipo funciona correctamente</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIsturningofftheapplianceingoodworkingcondition</source>
        <translation>Indique si el apagado del equipo funciona correctamente</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIsthetarefunctionontheunitingoodworkingcondition</source>
        <translation>Indique si la función de tara del equipo funciona correctamente</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforIstheprintfunctionontheunitingoodworkingcondition</source>
        <translation>Indique si la función de impresión del equipo funciona correctamente</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforFunctionName">
        <source>oq.LBLPleaseprovideinputforFunctionName</source>
        <translation>Indique el nombre de la función</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDescriptiononthefunction">
        <source>oq.LBLPleaseprovideinputforDescriptiononthefunction</source>
        <translation>Indique la descripción de la función</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforfunctionalityworkingcondition">
        <source>oq.LBLPleaseprovideinputforfunctionalityworkingcondition</source>
        <translation>Indique si la función funciona correctamente</translation>
    </message>
    <message id="oq.LBLWasthebalanceadjusted">
        <source>oq.LBLWasthebalanceadjusted</source>
        <translation>¿Cómo se ajustó la balanza?</translation>
    </message>
    <message id="oq.LBLGMPGLPprint">
        <source>oq.LBLGMPGLPprint</source>
        <translation>Impresión GMP / GLP</translation>
    </message>
    <message id="oq.LBLWastheadjustmentsuccessful">
        <source>oq.LBLWastheadjustmentsuccessful</source>
        <translation>¿Se realizó el ajuste correctamente?</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforwasthebalanceadjusted">
        <source>oq.LBLPleaseprovideinputforwasthebalanceadjusted</source>
        <translation>Indique cómo se ajustó la balanza</translation>
    </message>
    <message id="oq.LBLMetrologicaltests">
        <source>oq.LBLMetrologicaltests</source>
        <translation>Pruebas metrológicas</translation>
    </message>
    <message id="oq.LBLAddtest">
        <source>oq.LBLAddtest</source>
        <translation>Añadir prueba</translation>
    </message>
    <message id="oq.LBLTest">
        <source>oq.LBLTest</source>
        <translation>Prueba</translation>
    </message>
    <message id="oq.LBLPerformedstate">
        <source>oq.LBLPerformedstate</source>
        <translation>Realizada</translation>
    </message>
    <message id="oq.LBLDocument">
        <source>oq.LBLDocument</source>
        <translation>Documento</translation>
    </message>
    <message id="oq.LBLTestdocumenttitle">
        <source>oq.LBLTestdocumenttitle</source>
        <translation>Título del documento de prueba</translation>
    </message>
    <message id="oq.LBLEnterthetestdocumenttitlehere">
        <source>oq.LBLEnterthetestdocumenttitlehere</source>
        <translation>Introduzca aquí el título del documento de prueba</translation>
    </message>
    <message id="oq.LBLAvailability">
        <source>oq.LBLAvailability</source>
        <translation>Disponibilidad</translation>
    </message>
    <message id="oq.LBLProtocolnumber">
        <source>oq.LBLProtocolnumber</source>
        <translation>Número de protocolo</translation>
    </message>
    <message id="oq.LBLEntertheprotocolnumberhere">
        <source>oq.LBLEntertheprotocolnumberhere</source>
        <translation>Introduzca aquí el número de protocolo</translation>
    </message>
    <message id="oq.LBLTesttitle">
        <source>oq.LBLTesttitle</source>
        <translation>Título de la prueba</translation>
    </message>
    <message id="oq.LBLEnterthetesttitlehere">
        <source>oq.LBLEnterthetesttitlehere</source>
        <translation>Introduzca aquí el título de la prueba</translation>
    </message>
    <message id="oq.LBLPerformancestate">
        <source>oq.LBLPerformancestate</source>
        <translation>Realizada</translation>
    </message>
    <message id="oq.LBLCalibrationcertificatenumber">
        <source>oq.LBLCalibrationcertificatenumber</source>
        <translation>Número del certificado de calibración</translation>
    </message>
    <message id="oq.LBLUploadyourdocumenthere">
        <source>oq.LBLUploadyourdocumenthere</source>
        <translation>Cargue aquí su documento</translation>
    </message>
    <message id="oq.LBLReadability">
        <source>oq.LBLReadability</source>
        <translation>Legibilidad</translation>
    </message>
    <message id="oq.LBLReadabilityasperspecifications">
        <source>oq.LBLReadabilityasperspecifications</source>
        <translation>Legibilidad según especificaciones</translation>
    </message>
    <message id="oq.LBLEnterthereadability">
        <source>oq.LBLEnterthereadability</source>
        <translation>Introduzca la legibilidad</translation>
    </message>
    <message id="oq.LBLReadabilityofequipmentmeetsspecifications">
        <source>oq.LBLReadabilityofequipmentmeetsspecifications</source>
        <translation>La legibilidad del equipo cumple las especificaciones</translation>
    </message>
    <message id="oq.LBLWeighingrange">
        <source>oq.LBLWeighingrange</source>
        <translation>Rango de pesaje</translation>
    </message>
    <message id="oq.LBLWeighingrangeasperspecifications">
        <source>oq.LBLWeighingrangeasperspecifications</source>
        <translation>Rango de pesaje según especificaciones</translation>
    </message>
    <message id="oq.LBLEntertheweighingrange">
        <source>oq.LBLEntertheweighingrange</source>
        <translation>Introduzca el rango de pesaje</translation>
    </message>
    <message id="oq.LBLWeighingrangeofequipmentmeetsspecifications">
        <source>oq.LBLWeighingrangeofequipmentmeetsspecifications</source>
        <translation>El rango de pesaje del equipo cumple las especificaciones</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperUSP">
        <source>oq.LBLMinimuminitialweightasperUSP</source>
        <translation>Pesada mínima según USP</translation>
    </message>
    <message id="oq.LBLLognumber">
        <source>oq.LBLLognumber</source>
        <translation>Número de registro</translation>
    </message>
    <message id="oq.LBLEnterthelognumber">
        <source>oq.LBLEnterthelognumber</source>
        <translation>Introduzca el número de registro</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperrequirements">
        <source>oq.LBLMinimuminitialweightasperrequirements</source>
        <translation>Pesada mínima según requisitos</translation>
    </message>
    <message id="oq.LBLEntertheminimuminitialweightasperrequirements">
        <source>oq.LBLEntertheminimuminitialweightasperrequirements</source>
        <translation>Introduzca la pesada mínima según requisitos</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements">
        <source>oq.LBLMinimuminitialweightasperUSPprotocolmeetsrequirements</source>
        <translation>La pesada mínima según el protocolo USP cumple los requisitos</translation>
    </message>
    <message id="oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements">
        <source>oq.LBLReadouterrorasperUSPprotocolmeetsUSPrequirements</source>
        <translation>El error de lectura según el protocolo USP cumple los requisitos USP</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightasperDAkkS">
        <source>oq.LBLMinimuminitialweightasperDAkkS</source>
        <translation>Pesada mínima según DAkkS</translation>
    </message>
    <message id="oq.LBLMinimuminitialweightofequipmentmeetsspecifications">
        <source>oq.LBLMinimuminitialweightofequipmentmeetsspecifications</source>
        <translation>La pesada mínima del equipo cumple las especificaciones</translation>
    </message>
    <message id="oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight">
        <source>oq.LBLReproducibilityegasperUSPprotocolminimuminitialweight</source>
        <translation>Reproducibilidad (p. ej. según protocolo USP, pesada mínima)</translation>
    </message>
    <message id="oq.LBLStandarddeviationsforreproducibilityasperrequirements">
        <source>oq.LBLStandarddeviationsforreproducibilityasperrequirements</source>
        <translation>Desviación estándar de la reproducibilidad según requisitos</translation>
    </message>
    <message id="oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment">
        <source>oq.LBLThestandarddeviationforreproducibilityaspercalibrationcertificateisofthemaximumstandarddeviationspecifiedfortheequipment</source>
        <translation>La desviación estándar de la reproducibilidad según el certificado de calibración está dentro de la desviación estándar máxima especificada para el equipo</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadability">
        <source>oq.LBLPleaseprovideinputforreadability</source>
        <translation>Indique la legibilidad</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforreadabilityofequipmentmeetsspecifications</source>
        <translation>Indique si la legibilidad del equipo cumple las especificaciones</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforweighingrange">
        <source>oq.LBLPleaseprovideinputforweighingrange</source>
        <translation>Indique el rango de pesaje</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforweighingrangeofequipmentmeetsspecifications</source>
        <translation>Indique si el rango de pesaje del equipo cumple las especificaciones</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightasperrequirements</source>
        <translation>Indique la pesada mínima según requisitos</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightasperuspprotocolmeetsrequirements</source>
        <translation>Indique si la pesada mínima según el protocolo USP cumple los requisitos</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements">
        <source>oq.LBLPleaseprovideinputforreadouterrorasperuspprotocolmeetsusprequirements</source>
        <translation>Indique si el error de lectura según el protocolo USP cumple los requisitos USP</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforminimuminitialweightofequipmentmeetsspecifications">
        <source>oq.LBLPleaseprovideinputforminimuminitialweightofequipmentmeetsspecifications</source>
        <translation>Indique si la pesada mínima del equipo cumple las especificaciones</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforstandarddeviationsforreproducibilityasperrequirements">
        <source>oq.LBLPleaseprovideinputforstandarddeviationsforreproducibilityasperrequirements</source>
        <translation>Indique la desviación estándar de la reproducibilidad según requisitos</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate">
        <source>oq.LBLPleaseprovideinputforthestandarddeviationforreproducibilityaspercalibrationcertificate</source>
        <translation>Indique la desviación estándar de la reproducibilidad según el certificado de calibración</translation>
    </message>
    <message id="oq.LBLTestDocument">
        <source>oq.LBLTestDocument</source>
        <translation>Descripción de la prueba</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfortestdocument">
        <source>oq.LBLPleaseprovideinputfortestdocument</source>
        <translation>Indique la descripción de la prueba</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforavailability">
        <source>oq.LBLPleaseprovideinputforavailability</source>
        <translation>Indique la disponibilidad</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforprotocolnumber">
        <source>oq.LBLPleaseprovideinputforprotocolnumber</source>
        <translation>Indique el número de protocolo</translation>
    </message>
    <message id="oq.LBLProtocolNumber">
        <source>oq.LBLProtocolNumber</source>
        <translation>Número de protocolo</translation>
    </message>
    <message id="oq.LBLErrormessages">
        <source>oq.LBLErrormessages</source>
        <translation>Mensajes de error</translation>
    </message>
    <message id="oq.LBLAdderrormessages">
        <source>oq.LBLAdderrormessages</source>
        <translation>Añadir mensajes de error</translation>
    </message>
    <message id="oq.LBLTestdescriptions">
        <source>oq.LBLTestdescriptions</source>
        <translation>Descripción de la prueba</translation>
    </message>
    <message id="oq.LBLEnterthetestdescription">
        <source>oq.LBLEnterthetestdescription</source>
        <translation>Introduzca la descripción de la prueba</translation>
    </message>
    <message id="oq.LBLCorrecterrormessages">
        <source>oq.LBLCorrecterrormessages</source>
        <translation>Mensajes de error correctos</translation>
    </message>
    <message id="oq.LBLFunctionality">
        <source>oq.LBLFunctionality</source>
        <translation>Funcionalidad</translation>
    </message>
    <message id="oq.LBLEnterthecorrecterrormessages">
        <source>oq.LBLEnterthecorrecterrormessages</source>
        <translation>Introduzca los mensajes de error correctos</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfortestdescription">
        <source>oq.LBLPleaseprovideinputfortestdescription</source>
        <translation>Indique la descripción de la prueba</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforcorrecterrormessage">
        <source>oq.LBLPleaseprovideinputforcorrecterrormessage</source>
        <translation>Indique el mensaje de error correcto</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition">
        <source>oq.LBLPleaseprovideinputforisthefunctionalityingoodworkingcondition</source>
        <translation>Indique si la función funciona correctamente</translation>
    </message>
    <message id="oq.LBLTrainer">
        <source>oq.LBLTrainer</source>
        <translation>Formador</translation>
    </message>
    <message id="oq.LBLAddtrainers">
        <source>oq.LBLAddtrainers</source>
        <translation>Añadir formador</translation>
    </message>
    <message id="oq.LBLTrainees">
        <source>oq.LBLTrainees</source>
        <translation>Participantes</translation>
    </message>
    <message id="oq.LBLAddtrainees">
        <source>oq.LBLAddtrainees</source>
        <translation>Añadir participante</translation>
    </message>
    <message id="oq.LBLTrainerdetails">
        <source>oq.LBLTrainerdetails</source>
        <translation>Datos del formador</translation>
    </message>
    <message id="oq.LBLTrainersfirstname">
        <source>oq.LBLTrainersfirstname</source>
        <translation>Nombre del formador</translation>
    </message>
    <message id="oq.LBLEnterthetrainersfirstname">
        <source>oq.LBLEnterthetrainersfirstname</source>
        <translation>Introduzca el nombre del formador</translation>
    </message>
    <message id="oq.LBLTrainerslastname">
        <source>oq.LBLTrainerslastname</source>
        <translation>Apellido del formador</translation>
    </message>
    <message id="oq.LBLEnterthetrainerslastname">
        <source>oq.LBLEnterthetrainerslastname</source>
        <translation>Introduzca el apellido del formador</translation>
    </message>
    <message id="oq.LBLCompanynamedepartment">
        <source>oq.LBLCompanynamedepartment</source>
        <translation>Nombre de la empresa / departamento</translation>
    </message>
    <message id="oq.LBLEnterthecompanynameofthereviewer">
        <source>oq.LBLEnterthecompanynameofthereviewer</source>
        <translation>Introduzca el nombre de la empresa del revisor</translation>
    </message>
    <message id="oq.LBLEnterthecompanydepartmentofthetrainer">
        <source>oq.LBLEnterthecompanydepartmentofthetrainer</source>
        <translation>Introduzca la empresa / departamento</translation>
    </message>
    <message id="oq.LBLDesignation">
        <source>oq.LBLDesignation</source>
        <translation>Cargo</translation>
    </message>
    <message id="oq.LBLEnterthedesignationofthetrainer">
        <source>oq.LBLEnterthedesignationofthetrainer</source>
        <translation>Introduzca el cargo</translation>
    </message>
    <message id="oq.LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures">
        <source>oq.LBLBysigningthisdocumentwithanelectronicsignatureIagreethatsuchsignaturewillbeasvalidashandwrittensignatures</source>
        <translation>Al firmar este documento con una firma electrónica, acepto que dicha
firma tenga la misma validez que una firma manuscrita</translation>
    </message>
    <message id="oq.LBLTraineedetails">
        <source>oq.LBLTraineedetails</source>
        <translation>Datos del participante</translation>
    </message>
    <message id="oq.LBLTraineesfirstname">
        <source>oq.LBLTraineesfirstname</source>
        <translation>Nombre del participante</translation>
    </message>
    <message id="oq.LBLTraineeslastname">
        <source>oq.LBLTraineeslastname</source>
        <translation>Apellido del participante</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTrainerfirstname">
        <source>oq.LBLPleaseprovideinputforTrainerfirstname</source>
        <translation>Indique el nombre del formador</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTrainersecondname">
        <source>oq.LBLPleaseprovideinputforTrainersecondname</source>
        <translation>Indique el apellido del formador</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDepartment">
        <source>oq.LBLPleaseprovideinputforDepartment</source>
        <translation>Indique el departamento</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforDesignation">
        <source>oq.LBLPleaseprovideinputforDesignation</source>
        <translation>Indique el cargo</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforSignature">
        <source>oq.LBLPleaseprovideinputforSignature</source>
        <translation>Indique la firma</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTraineefirstname">
        <source>oq.LBLPleaseprovideinputforTraineefirstname</source>
        <translation>Indique el nombre del participante</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforTraineesecondname">
        <source>oq.LBLPleaseprovideinputforTraineesecondname</source>
        <translation>Indique el apellido del participante</translation>
    </message>
    <message id="oq.LBLEnterthetraineesfirstname">
        <source>oq.LBLEnterthetraineesfirstname</source>
        <translation>Introduzca el nombre del participante</translation>
    </message>
    <message id="oq.LBLEnterthetraineeslastname">
        <source>oq.LBLEnterthetraineeslastname</source>
        <translation>Introduzca el apellido del participante</translation>
    </message>
    <message id="oq.LBLEnterthedeviations">
        <source>oq.LBLEnterthedeviations</source>
        <translation>Desviaciones</translation>
    </message>
    <message id="oq.LBLAddnewdeviaition">
        <source>oq.LBLAddnewdeviaition</source>
        <translation>Añadir nueva desviación</translation>
    </message>
    <message id="oq.LBLDeviation">
        <source>oq.LBLDeviation</source>
        <translation>Desviación</translation>
    </message>
    <message id="oq.LBLDeviationnumber">
        <source>oq.LBLDeviationnumber</source>
        <translation>Número de desviación</translation>
    </message>
    <message id="oq.LBLEnterthedeviationnumber">
        <source>oq.LBLEnterthedeviationnumber</source>
        <translation>Introduzca el número de desviación</translation>
    </message>
    <message id="oq.LBLDeviationtype">
        <source>oq.LBLDeviationtype</source>
        <translation>Tipo de desviación</translation>
    </message>
    <message id="oq.LBLSelectyourdeviationtype">
        <source>oq.LBLSelectyourdeviationtype</source>
        <translation>Seleccione el tipo de desviación</translation>
    </message>
    <message id="oq.LBLImpactofdeviation">
        <source>oq.LBLImpactofdeviation</source>
        <translation>Impacto de la desviación</translation>
    </message>
    <message id="oq.LBLEntertheimpactofdeviation">
        <source>oq.LBLEntertheimpactofdeviation</source>
        <translation>Introduzca el impacto de la desviación</translation>
    </message>
    <message id="oq.LBLAssessmentofdeviation">
        <source>oq.LBLAssessmentofdeviation</source>
        <translation>Evaluación de la desviación</translation>
    </message>
    <message id="oq.LBLEntertheassessmentofdeviation">
        <source>oq.LBLEntertheassessmentofdeviation</source>
        <translation>Introduzca la evaluación de la desviación</translation>
    </message>
    <message id="oq.LBLDescriptionofmeasureofelimination">
        <source>oq.LBLDescriptionofmeasureofelimination</source>
        <translation>Descripción de la medida correctiva</translation>
    </message>
    <message id="oq.LBLEnterthedescriptionofmeasureofelimination">
        <source>oq.LBLEnterthedescriptionofmeasureofelimination</source>
        <translation>Introduzca la descripción de la medida correctiva</translation>
    </message>
    <message id="oq.LBLAssessmentofOQ">
        <source>oq.LBLAssessmentofOQ</source>
        <translation>Evaluación de la OQ</translation>
    </message>
    <message id="oq.LBLSelecttheyourassessmentofOQ">
        <source>oq.LBLSelecttheyourassessmentofOQ</source>
        <translation>Seleccione su evaluación de la OQ</translation>
    </message>
    <message id="oq.LBLWasoperationqualificationcompletedsuccessfully">
        <source>oq.LBLWasoperationqualificationcompletedsuccessfully</source>
        <translation>¿Se ha completado correctamente la cualificación operativa?</translation>
    </message>
    <message id="oq.LBLDetailsofreservation">
        <source>oq.LBLDetailsofreservation</source>
        <translation>Detalles de la reserva</translation>
    </message>
    <message id="oq.LBLEnterthedetailsofreservation">
        <source>oq.LBLEnterthedetailsofreservation</source>
        <translation>Introduzca los detalles de la reserva</translation>
    </message>
    <message id="oq.LBLQualificationteam">
        <source>oq.LBLQualificationteam</source>
        <translation>Equipo de cualificación</translation>
    </message>
    <message id="oq.LBLCreatedandtestedby">
        <source>oq.LBLCreatedandtestedby</source>
        <translation>Creado y comprobado por</translation>
    </message>
    <message id="oq.LBLReviewerssignatureforqualificationteam">
        <source>oq.LBLReviewerssignatureforqualificationteam</source>
        <translation>Firma del revisor para el equipo de cualificación</translation>
    </message>
    <message id="oq.LBLSignatureidentification">
        <source>oq.LBLSignatureidentification</source>
        <translation>Identificación de firmas</translation>
    </message>
    <message id="oq.LBLAddidentification">
        <source>oq.LBLAddidentification</source>
        <translation>Añadir identificación</translation>
    </message>
    <message id="oq.LBLName">
        <source>oq.LBLName</source>
        <translation>Nombre</translation>
    </message>
    <message id="oq.LBLReviewedandpassedby">
        <source>oq.LBLReviewedandpassedby</source>
        <translation>Revisado y aprobado por</translation>
    </message>
    <message id="oq.LBLReviewersname">
        <source>oq.LBLReviewersname</source>
        <translation>Nombre del revisor</translation>
    </message>
    <message id="oq.LBLRevieweddate">
        <source>oq.LBLRevieweddate</source>
        <translation>Fecha de revisión</translation>
    </message>
    <message id="oq.LBLReviewersignature">
        <source>oq.LBLReviewersignature</source>
        <translation>Firma del revisor</translation>
    </message>
    <message id="oq.LBLRequestreview">
        <source>oq.LBLRequestreview</source>
        <translation>Solicitar revisión</translation>
    </message>
    <message id="oq.LBLAcceptanceofOQ">
        <source>oq.LBLAcceptanceofOQ</source>
        <translation>Aceptación de la OQ</translation>
    </message>
    <message id="oq.LBLFinalreport">
        <source>oq.LBLFinalreport</source>
        <translation>Informe final</translation>
    </message>
    <message id="oq.LBLAssessmentofdeviations">
        <source>oq.LBLAssessmentofdeviations</source>
        <translation>Evaluación de las desviaciones</translation>
    </message>
    <message id="oq.LBLDeviations">
        <source>oq.LBLDeviations</source>
        <translation>Desviaciones</translation>
    </message>
    <message id="oq.LBLBriefingofusers">
        <source>oq.LBLBriefingofusers</source>
        <translation>Instrucción de los usuarios</translation>
    </message>
    <message id="oq.LBLTestprotocols">
        <source>oq.LBLTestprotocols</source>
        <translation>Protocolos de prueba</translation>
    </message>
    <message id="oq.LBLMetrologicaltest">
        <source>oq.LBLMetrologicaltest</source>
        <translation>Prueba metrológica</translation>
    </message>
    <message id="oq.LBLAdjustment">
        <source>oq.LBLAdjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message id="oq.LBLTestbasicfunctions">
        <source>oq.LBLTestbasicfunctions</source>
        <translation>Prueba de las funciones básicas</translation>
    </message>
    <message id="oq.LBLPleaseenterthereviewerfirstname">
        <source>oq.LBLPleaseenterthereviewerfirstname</source>
        <translation>Introduzca el nombre del revisor</translation>
    </message>
    <message id="oq.LBLPleaseenterthereviewerlastname">
        <source>oq.LBLPleaseenterthereviewerlastname</source>
        <translation>Introduzca el apellido del revisor</translation>
    </message>
    <message id="oq.LBLPleaseenterthedesignation">
        <source>oq.LBLPleaseenterthedesignation</source>
        <translation>Introduzca el cargo</translation>
    </message>
    <message id="oq.LBLPleaseenterthesignature">
        <source>oq.LBLPleaseenterthesignature</source>
        <translation>Introduzca la firma</translation>
    </message>
    <message id="oq.LBLPleaseenterthedisclaimerconfirmation">
        <source>oq.LBLPleaseenterthedisclaimerconfirmation</source>
        <translation>Confirme la declaración</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordeviationtype">
        <source>oq.LBLPleaseprovideinputfordeviationtype</source>
        <translation>Indique el tipo de desviación</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordeviationnumber">
        <source>oq.LBLPleaseprovideinputfordeviationnumber</source>
        <translation>Indique el número de desviación</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordescription">
        <source>oq.LBLPleaseprovideinputfordescription</source>
        <translation>Indique la descripción</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforimpactofdeviation">
        <source>oq.LBLPleaseprovideinputforimpactofdeviation</source>
        <translation>Indique el impacto de la desviación</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforassessmentofdeviation">
        <source>oq.LBLPleaseprovideinputforassessmentofdeviation</source>
        <translation>Indique la evaluación de la desviación</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordescriptionofmeasureofelimination">
        <source>oq.LBLPleaseprovideinputfordescriptionofmeasureofelimination</source>
        <translation>Indique la descripción de la medida correctiva</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputforassessmentofOQ">
        <source>oq.LBLPleaseprovideinputforassessmentofOQ</source>
        <translation>Indique la evaluación de la OQ</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputwhetherqualificationiscompleted">
        <source>oq.LBLPleaseprovideinputwhetherqualificationiscompleted</source>
        <translation>Indique si la cualificación se ha completado</translation>
    </message>
    <message id="oq.LBLPleaseprovideinputfordetailsofreservation">
        <source>oq.LBLPleaseprovideinputfordetailsofreservation</source>
        <translation>Indique los detalles de la reserva</translation>
    </message>
    <message id="oq.LBLPLeaseclickonthe">
        <source>oq.LBLPLeaseclickonthe</source>
        <translation>Haga clic en el</translation>
    </message>
    <message id="oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter">
        <source>oq.LBLIcontoviewalltheinformationrelatedtothecurrentchapter</source>
        <translation>icono para ver toda la información del capítulo actual</translation>
    </message>
    <message id="oq.LBLOperationqualificationsuccess1">
        <source>oq.LBLOperationqualificationsuccess1</source>
        <translation>La cualificación operativa se ha</translation>
    </message>
    <message id="oq.LBLOperationqualificationsuccess2">
        <source>oq.LBLOperationqualificationsuccess2</source>
        <translation>completado correctamente</translation>
    </message>
    <message id="oq.LBLAddtestdocument">
        <source>oq.LBLAddtestdocument</source>
        <translation>Añadir documento de prueba</translation>
    </message>
    <message id="oq.LBLOqstep1testdescription">
        <source>oq.LBLOqstep1testdescription</source>
        <translation>  Compruebe las funciones básicas del equipo: encendido y apagado, tara, impresión y posibles funciones especiales.</translation>
    </message>
    <message id="oq.LBLOqstep1acceptancecriterion">
        <source>oq.LBLOqstep1acceptancecriterion</source>
        <translation>  Todas las funciones básicas funcionan según lo descrito en las instrucciones de uso.</translation>
    </message>
    <message id="oq.LBLSubtitlebasicfunction">
        <source>oq.LBLSubtitlebasicfunction</source>
        <translation>Funciones básicas</translation>
    </message>
    <message id="oq.LBLSubsubtitleswitchunit">
        <source>oq.LBLSubsubtitleswitchunit</source>
        <translation>Encendido del equipo</translation>
    </message>
    <message id="oq.LBLSubsubtitleturnappliance">
        <source>oq.LBLSubsubtitleturnappliance</source>
        <translation>Apagado del equipo</translation>
    </message>
    <message id="oq.LBLSubsubtitletarefunction">
        <source>oq.LBLSubsubtitletarefunction</source>
        <translation>Función de tara</translation>
    </message>
    <message id="oq.LBLSubsubtitleprintfunction">
        <source>oq.LBLSubsubtitleprintfunction</source>
        <translation>Función de impresión</translation>
    </message>
    <message id="oq.LBLOqstep2testdescription">
        <source>oq.LBLOqstep2testdescription</source>
        <translation>  Ajuste la balanza internamente o con una pesa externa según las instrucciones de uso.</translation>
    </message>
    <message id="oq.LBLOqstep2acceptancecriterion">
        <source>oq.LBLOqstep2acceptancecriterion</source>
        <translation>  La balanza se ajustó sin mensaje de error.</translation>
    </message>
    <message id="oq.LBLOqstep3testdescription">
        <source>oq.LBLOqstep3testdescription</source>
        <translation>  Compare la legibilidad, el rango de pesaje, la pesada mínima y la reproducibilidad del equipo con sus especificaciones y el certificado de calibración.</translation>
    </message>
    <message id="oq.LBLOqstep3acceptancecriterion">
        <source>oq.LBLOqstep3acceptancecriterion</source>
        <translation>  Los valores metrológicos cumplen las especificaciones y los requisitos.</translation>
    </message>
    <message id="oq.LBLOqstep4testdescription">
        <source>oq.LBLOqstep4testdescription</source>
        <translation>  Enumere los protocolos de prueba de la prueba metrológica y compruebe que están disponibles.</translation>
    </message>
    <message id="oq.LBLOqstep4acceptancecriterion">
        <source>oq.LBLOqstep4acceptancecriterion</source>
        <translation>  Todos los protocolos de prueba están disponibles.</translation>
    </message>
    <message id="oq.LBLOqstep5testdescription">
        <source>oq.LBLOqstep5testdescription</source>
        <translation>  Compruebe con la documentación técnica si el equipo emite correctamente los mensajes de error más importantes.</translation>
    </message>
    <message id="oq.LBLOqstep5acceptancecriterion">
        <source>oq.LBLOqstep5acceptancecriterion</source>
        <translation>  Los mensajes de error se muestran correctamente.</translation>
    </message>
    <message id="oq.LBLOqstep6testdescription">
        <source>oq.LBLOqstep6testdescription</source>
        <translation>  Instruya a los usuarios en el manejo del equipo y registre al formador y a los participantes.</translation>
    </message>
    <message id="oq.LBLOqstep6acceptancecriterion">
        <source>oq.LBLOqstep6acceptancecriterion</source>
        <translation>  Los usuarios han sido instruidos y han firmado.</translation>
    </message>
    <message id="oq.LBLInternallyadjusted">
        <source>oq.LBLInternallyadjusted</source>
        <translation>Ajustada internamente</translation>
    </message>
    <message id="oq.LBLExternallyadjusted">
        <source>oq.LBLExternallyadjusted</source>
        <translation>Ajustada externamente</translation>
    </message>
    <message id="oq.LBLInstallationsite">
        <source>oq.LBLInstallationsite</source>
        <translation>Lugar de instalación (evolución de la temperatura, …)</translation>
    </message>
    <message id="oq.LBLCheckweighing">
        <source>oq.LBLCheckweighing</source>
        <translation>Comprobación del rango de pesaje / reproducibilidad</translation>
    </message>
    <message id="oq.LBLCalibrationcertificate">
        <source>oq.LBLCalibrationcertificate</source>
        <translation>Certificado de calibración con precisión de aplicación según DAkkS</translation>
    </message>
    <message id="oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload">
        <source>oq.LBLPlaceloadweighingrangeonweighingpanmaxoverload</source>
        <translation>Colocar una carga &gt; rango de pesaje en el plato (sobrecarga máx.)</translation>
    </message>
    <message id="oq.LBLRemoveweighingpanmaxunderload">
        <source>oq.LBLRemoveweighingpanmaxunderload</source>
        <translation>Retirar el plato de pesaje (subcarga máx.)</translation>
    </message>
    <message id="oq.LBLIsthefunctionalityingoodworkingconditionPopup">
        <source>oq.LBLIsthefunctionalityingoodworkingconditionPopup</source>
        <translation>¿Funciona correctamente la función?</translation>
    </message>
    <message id="oq.LBLOQDataSyncing">
        <source>oq.LBLOQDataSyncing</source>
        <translation>Sincronizando OQ...</translation>
    </message>
    <message id="pq.LBLPerformanceOfPQ1">
        <source>pq.LBLPerformanceOfPQ1</source>
        <translation>La realización de la PQ para la balanza / </translation>
    </message>
    <message id="pq.LBLPerformanceOfPQ2">
        <source>pq.LBLPerformanceOfPQ2</source>
        <translation> es necesaria</translation>
    </message>
    <message id="pq.LBLPleaseProvidePerformanceOfPQ">
        <source>pq.LBLPleaseProvidePerformanceOfPQ</source>
        <translation>Indique si es necesaria la realización de la PQ para la balanza / el sistema de pesaje</translation>
    </message>
    <message id="pq.LBLBalanceWeighingIsOperationalPQ">
        <source>pq.LBLBalanceWeighingIsOperationalPQ</source>
        <translation>La balanza / el sistema de pesaje funciona en las condiciones de aplicación actuales</translation>
    </message>
    <message id="pq.LBLPleaseProvideBalanceWeighingIsOperationalPQ">
        <source>pq.LBLPleaseProvideBalanceWeighingIsOperationalPQ</source>
        <translation>Indique si la balanza / el sistema de pesaje funciona en las condiciones de aplicación actuales</translation>
    </message>
    <message id="pq.LBLPleaseProvideEquipmentMeetAll">
        <source>pq.LBLPleaseProvideEquipmentMeetAll</source>
        <translation>Indique si el equipo cumple todos los requisitos especificados en la DQ</translation>
    </message>
    <message id="pq.LBLEquipmentMeetAll">
        <source>pq.LBLEquipmentMeetAll</source>
        <translation>El equipo cumple todos los requisitos especificados en la DQ</translation>
    </message>
    <message id="pq.LBLBalanceWeighing">
        <source>pq.LBLBalanceWeighing</source>
        <translation>La balanza / el sistema de pesaje se ha instalado, configurado y puesto en servicio correctamente</translation>
    </message>
    <message id="pq.LBLPleaseProvideBalanceWeighing">
        <source>pq.LBLPleaseProvideBalanceWeighing</source>
        <translation>Indique si la balanza / el sistema de pesaje se ha instalado, configurado y puesto en servicio correctamente</translation>
    </message>
    <message id="pq.LBLEquipmentAreCarriedOutAccordingToTheTestSequence">
        <source>pq.LBLEquipmentAreCarriedOutAccordingToTheTestSequence</source>
        <translation>Las pruebas del equipo se realizan según la secuencia de prueba</translation>
    </message>
    <message id="pq.LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence">
        <source>pq.LBLPleaseProvideEquipmentAreCarriedOutAccordingToTheTestSequence</source>
        <translation>Indique si las pruebas del equipo se realizan según la secuencia de prueba</translation>
    </message>
    <message id="pq.LBLCustomisedStandardWork">
        <source>pq.LBLCustomisedStandardWork</source>
        <translation>Instrucción de trabajo estándar personalizada</translation>
    </message>
    <message id="pq.LBLCustomisedInstruction">
        <source>pq.LBLCustomisedInstruction</source>
        <translation>Instrucción personalizada</translation>
    </message>
    <message id="pq.LBLAddSteps">
        <source>pq.LBLAddSteps</source>
        <translation>Añadir paso</translation>
    </message>
    <message id="pq.LBLTestConfirmationInterval">
        <source>pq.LBLTestConfirmationInterval</source>
        <translation>Intervalo de prueba / confirmación</translation>
    </message>
    <message id="pq.LBLPleaseProvideTestConfirmationInterval">
        <source>pq.LBLPleaseProvideTestConfirmationInterval</source>
        <translation>Indique el intervalo de prueba / confirmación</translation>
    </message>
    <message id="pq.LBLFromDate">
        <source>pq.LBLFromDate</source>
        <translation>Fecha desde</translation>
    </message>
    <message id="pq.LBLToDate">
        <source>pq.LBLToDate</source>
        <translation>Fecha hasta</translation>
    </message>
    <message id="pq.LBLTestWeights">
        <source>pq.LBLTestWeights</source>
        <translation>Pesas de prueba</translation>
    </message>
    <message id="pq.LBLAddTestWeights">
        <source>pq.LBLAddTestWeights</source>
        <translation>Añadir pesa de prueba</translation>
    </message>
    <message id="pq.LBLStepTitle">
        <source>pq.LBLStepTitle</source>
        <translation>Título del paso</translation>
    </message>
    <message id="pq.LBLDescriptionOnStep">
        <source>pq.LBLDescriptionOnStep</source>
        <translation>Descripción del paso</translation>
    </message>
    <message id="pq.LBLPleaseProvideDescriptionOnStep">
        <source>pq.LBLPleaseProvideDescriptionOnStep</source>
        <translation>Indique la descripción del paso</translation>
    </message>
    <message id="pq.LBLEnterTheStepTitle">
        <source>pq.LBLEnterTheStepTitle</source>
        <translation>Introduzca el título del paso</translation>
    </message>
    <message id="pq.LBLPleaseProvideStepTitle">
        <source>pq.LBLPleaseProvideStepTitle</source>
        <translation>Indique el título del paso</translation>
    </message>
    <message id="pq.LBLRating">
        <source>pq.LBLRating</source>
        <translation>Valor nominal</translation>
    </message>
    <message id="pq.LBLEnterTheRating">
        <source>pq.LBLEnterTheRating</source>
        <translation>Introduzca el valor nominal</translation>
    </message>
    <message id="pq.LBLPleaseProvideRating">
        <source>pq.LBLPleaseProvideRating</source>
        <translation>Indique el valor nominal</translation>
    </message>
    <message id="pq.LBLWeightClass">
        <source>pq.LBLWeightClass</source>
        <translation>Clase de pesa</translation>
    </message>
    <message id="pq.LBLEnterTheWeightClass">
        <source>pq.LBLEnterTheWeightClass</source>
        <translation>Introduzca la clase de pesa</translation>
    </message>
    <message id="pq.LBLPleaseProvideWeightClass">
        <source>pq.LBLPleaseProvideWeightClass</source>
        <translation>Indique la clase de pesa</translation>
    </message>
    <message id="pq.LBLErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Límite de error de la clase de pesa
según OIML R111</translation>
    </message>
    <message id="pq.LBLEnterTheErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLEnterTheErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Introduzca el límite de error de la clase de pesa según OIML R111</translation>
    </message>
    <message id="pq.LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML">
        <source>pq.LBLPleaseProvideErrorLimitOfWeightClassAsPerOIML</source>
        <translation>Indique el límite de error de la clase de pesa según OIML R111</translation>
    </message>
    <message id="pq.LBLDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLDaaksCalibrationCertificateIssuedOn</source>
        <translation>Certificado de calibración DAkkS
emitido el</translation>
    </message>
    <message id="pq.LBLEnterTheDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLEnterTheDaaksCalibrationCertificateIssuedOn</source>
        <translation>Introduzca la fecha de emisión del certificado de calibración DAkkS</translation>
    </message>
    <message id="pq.LBLPleaseProvideDaaksCalibrationCertificateIssuedOn">
        <source>pq.LBLPleaseProvideDaaksCalibrationCertificateIssuedOn</source>
        <translation>Indique la fecha de emisión del certificado de calibración DAkkS</translation>
    </message>
    <message id="pq.LBLMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Error de lectura máximo
 admisible de la balanza</translation>
    </message>
    <message id="pq.LBLEnterTheMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLEnterTheMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Introduzca el error de lectura máximo admisible de la balanza</translation>
    </message>
    <message id="pq.LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance">
        <source>pq.LBLPleaseProvideMaxAdmissibleReadOutErrorOfBalance</source>
        <translation>Indique el error de lectura máximo admisible de la balanza</translation>
    </message>
    <message id="pq.LBLSerialNumberTestSubstanceNumber">
        <source>pq.LBLSerialNumberTestSubstanceNumber</source>
        <translation>Número de serie /
número de sustancia de prueba</translation>
    </message>
    <message id="pq.LBLEnterTheSerialNumberTestSubstanceNumber">
        <source>pq.LBLEnterTheSerialNumberTestSubstanceNumber</source>
        <translation>Introduzca el número de serie / número de sustancia de prueba</translation>
    </message>
    <message id="pq.LBLPleaseProvideSerialNumberTestSubstanceNumber">
        <source>pq.LBLPleaseProvideSerialNumberTestSubstanceNumber</source>
        <translation>Indique el número de serie / número de sustancia de prueba</translation>
    </message>
    <message id="pq.LBLAcceptanceofPQ">
        <source>pq.LBLAcceptanceofPQ</source>
        <translation>Aceptación de la PQ</translation>
    </message>
    <message id="pq.LBLAcceptanceofRC">
        <source>pq.LBLAcceptanceofRC</source>
        <translation>Aceptación del RC</translation>
    </message>
    <message id="pq.LBLRoutineChecksByUser">
        <source>pq.LBLRoutineChecksByUser</source>
        <translation>Controles rutinarios por el usuario</translation>
    </message>
    <message id="pq.LBLEquipmentQualification">
        <source>pq.LBLEquipmentQualification</source>
        <translation>Cualificación del equipo</translation>
    </message>
    <message id="pq.LBLBasicFunctions">
        <source>pq.LBLBasicFunctions</source>
        <translation>Funciones básicas</translation>
    </message>
    <message id="pq.LBLPerformanceQualification">
        <source>pq.LBLPerformanceQualification</source>
        <translation>Cualificación del rendimiento</translation>
    </message>
    <message id="pq.LBLSkipifnotapplicable">
        <source>pq.LBLSkipifnotapplicable</source>
        <translation>Omitir si no procede</translation>
    </message>
    <message id="pq.LBLGetStarted">
        <source>pq.LBLGetStarted</source>
        <translation>Comenzar</translation>
    </message>
    <message id="pq.LBLPQstartedpopuptext">
        <source>pq.LBLPQstartedpopuptext</source>
        <translation>La PQ constituye la evidencia documentada de que la balanza o el sistema de pesaje funciona según lo previsto en la aplicación seleccionada. Esto se garantiza realizando una prueba de funcionamiento del equipo en condiciones reales en cuanto al entorno y a las tareas asignadas. Si la balanza o el sistema de pesaje se va a utilizar «solo» para pesar, no será necesario realizar una PQ, ya que su capacidad de funcionamiento ya se ha demostrado durante la prueba metrológica. El procedimiento de prueba se realizará según las especificaciones del cliente.</translation>
    </message>
    <message id="pq.LBLCustom">
        <source>pq.LBLCustom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="pq.LBLPerformancequalificationsuccess1">
        <source>pq.LBLPerformancequalificationsuccess1</source>
        <translation>La cualificación del rendimiento se ha</translation>
    </message>
    <message id="pq.LBLRoutinechecksuccess1">
        <source>pq.LBLRoutinechecksuccess1</source>
        <translation>El control rutinario se ha</translation>
    </message>
    <message id="pq.LBLPerformancequalificationsuccess2">
        <source>pq.LBLPerformancequalificationsuccess2</source>
        <translation>completado correctamente</translation>
    </message>
    <message id="pq.LBLPleaseprovidecustomisedinstructions">
        <source>pq.LBLPleaseprovidecustomisedinstructions</source>
        <translation>Indique las instrucciones personalizadas</translation>
    </message>
    <message id="pq.LBLPerformancequalificationskipped1">
        <source>pq.LBLPerformancequalificationskipped1</source>
        <translation>La cualificación del rendimiento se ha</translation>
    </message>
    <message id="pq.LBLPerformancequalificationskipped2">
        <source>pq.LBLPerformancequalificationskipped2</source>
        <translation>omitido correctamente</translation>
    </message>
    <message id="pq.LBLRoutineintervalindays">
        <source>pq.LBLRoutineintervalindays</source>
        <translation>Intervalo rutinario (en días)</translation>
    </message>
    <message id="pq.LBLPleaseprovideinputforRoutineTestinterval">
        <source>pq.LBLPleaseprovideinputforRoutineTestinterval</source>
        <translation>Indique el intervalo del control rutinario</translation>
    </message>
    <message id="pq.LBLErrorLimitOfWeightClassAsPerOIMLPopup">
        <source>pq.LBLErrorLimitOfWeightClassAsPerOIMLPopup</source>
        <translation>Límite de error de la clase de pesa según OIML R111</translation>
    </message>
    <message id="pq.LBLDaaksCalibrationCertificateIssuedOnPopup">
        <source>pq.LBLDaaksCalibrationCertificateIssuedOnPopup</source>
        <translation>Certificado de calibración DAkkS emitido el</translation>
    </message>
    <message id="pq.LBLMaxAdmissibleReadOutErrorOfBalancePopup">
        <source>pq.LBLMaxAdmissibleReadOutErrorOfBalancePopup</source>
        <translation>Error de lectura máximo admisible de la balanza</translation>
    </message>
    <message id="pq.LBLSerialNumberTestSubstanceNumberPopup">
        <source>pq.LBLSerialNumberTestSubstanceNumberPopup</source>
        <translation>Número de serie / número de sustancia de prueba</translation>
    </message>
    <message id="pq.LBLWeightClassPopup">
        <source>pq.LBLWeightClassPopup</source>
        <translation>Clase de pesa</translation>
    </message>
    <message id="pq.LBLPQDataSyncing">
        <source>pq.LBLPQDataSyncing</source>
        <translation>Sincronizando PQ...</translation>
    </message>
    <message id="pq.LBLRCDataSyncing">
        <source>pq.LBLRCDataSyncing</source>
        <translation>Sincronizando RC...</translation>
    </message>
    <message id="pq.LBLPleaseProvideTheDescription">
        <source>pq.LBLPleaseProvideTheDescription</source>
        <translation>Indique la descripción</translation>
    </message>
    <message id="qr.LBLQualificationName">
        <source>qr.LBLQualificationName</source>
        <translation>Cualificación</translation>
    </message>
    <message id="qr.LBLReviewedandpassed">
        <source>qr.LBLReviewedandpassed</source>
        <translation>Realizado por</translation>
    </message>
    <message id="qr.LBLQualificationreportsuccess1">
        <source>qr.LBLQualificationreportsuccess1</source>
        <translation>La cualificación básica se ha</translation>
    </message>
    <message id="qr.LBLQualificationreportsuccess2">
        <source>qr.LBLQualificationreportsuccess2</source>
        <translation>completado correctamente</translation>
    </message>
    <message id="qr.LBLSchedulemaintenancequalification">
        <source>qr.LBLSchedulemaintenancequalification</source>
        <translation>Programar la cualificación de mantenimiento</translation>
    </message>
    <message id="qr.LBLEntertheinterval">
        <source>qr.LBLEntertheinterval</source>
        <translation>Introduzca el intervalo</translation>
    </message>
    <message id="qr.ERRthreedigit">
        <source>qr.ERRthreedigit</source>
        <translation>El valor debe tener como máximo tres dígitos</translation>
    </message>
    <message id="qr.LBLPromptmessage">
        <source>qr.LBLPromptmessage</source>
        <translation>Mensaje de recordatorio</translation>
    </message>
    <message id="qr.LBLReminderoccursbefore">
        <source>qr.LBLReminderoccursbefore</source>
        <translation>El recordatorio se produce antes (en días)</translation>
    </message>
    <message id="qr.LBLEnterthereminderdays">
        <source>qr.LBLEnterthereminderdays</source>
        <translation>Introduzca el número de días</translation>
    </message>
    <message id="qr.LBLFinaLDataSyncing">
        <source>qr.LBLFinaLDataSyncing</source>
        <translation>Sincronización final...</translation>
    </message>
    <message id="qr.LBLEquipment">
        <source>qr.LBLEquipment</source>
        <translation>Equipo</translation>
    </message>
    <message id="qr.LBLCreatelogbook">
        <source>qr.LBLCreatelogbook</source>
        <translation>Crear libro de registro</translation>
    </message>
    <message id="qr.LBLSearch">
        <source>qr.LBLSearch</source>
        <translation>Buscar</translation>
    </message>
    <message id="qr.LBLAll">
        <source>qr.LBLAll</source>
        <translation>Todos</translation>
    </message>
    <message id="qr.LBLInprogress">
        <source>qr.LBLInprogress</source>
        <translation>En curso</translation>
    </message>
    <message id="qr.LBLExport">
        <source>qr.LBLExport</source>
        <translation>Exportar</translation>
    </message>
    <message id="qr.LBLNorecords">
        <source>qr.LBLNorecords</source>
        <translation>No se han encontrado registros</translation>
    </message>
    <message id="rq.LBLRepairqualification">
        <source>rq.LBLRepairqualification</source>
        <translation>Cualificación de reparación</translation>
    </message>
    <message id="rq.LBLPerformrepairqualification">
        <source>rq.LBLPerformrepairqualification</source>
        <translation>Realizar cualificación de reparación</translation>
    </message>
    <message id="rq.LBLDateoffailuredetection">
        <source>rq.LBLDateoffailuredetection</source>
        <translation>Fecha de detección del fallo</translation>
    </message>
    <message id="rq.LBLEquipmentdecommisioned">
        <source>rq.LBLEquipmentdecommisioned</source>
        <translation>Equipo puesto fuera de servicio</translation>
    </message>
    <message id="rq.LBLFailuredetectedby">
        <source>rq.LBLFailuredetectedby</source>
        <translation>Fallo detectado por</translation>
    </message>
    <message id="rq.LBLEnterthenamewhodetectedthefailure">
        <source>rq.LBLEnterthenamewhodetectedthefailure</source>
        <translation>Introduzca el nombre de quien detectó el fallo</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforDateoffailuredetection">
        <source>rq.LBLPleaseprovideinputforDateoffailuredetection</source>
        <translation>Indique la fecha de detección del fallo</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforequipmentdecommissioned">
        <source>rq.LBLPleaseprovideinputforequipmentdecommissioned</source>
        <translation>Indique si el equipo se ha puesto fuera de servicio</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforFailuredetectedby">
        <source>rq.LBLPleaseprovideinputforFailuredetectedby</source>
        <translation>Indique quién detectó el fallo</translation>
    </message>
    <message id="rq.LBLAddfaultdetection">
        <source>rq.LBLAddfaultdetection</source>
        <translation>Añadir detección de fallo</translation>
    </message>
    <message id="rq.LBLDateoffinaldecommissioning">
        <source>rq.LBLDateoffinaldecommissioning</source>
        <translation>Fecha de la puesta fuera de servicio definitiva</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputfordateoffinaldecommissioning">
        <source>rq.LBLPleaseprovideinputfordateoffinaldecommissioning</source>
        <translation>Indique la fecha de la puesta fuera de servicio definitiva</translation>
    </message>
    <message id="rq.LBLEquipmentwasscrappedproperly">
        <source>rq.LBLEquipmentwasscrappedproperly</source>
        <translation>El equipo se desechó correctamente</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforEquipmentwasscrappedproperly">
        <source>rq.LBLPleaseprovideinputforEquipmentwasscrappedproperly</source>
        <translation>Indique si el equipo se desechó correctamente</translation>
    </message>
    <message id="rq.LBLResponsibleperson">
        <source>rq.LBLResponsibleperson</source>
        <translation>Persona responsable</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforresponsibleperson">
        <source>rq.LBLPleaseprovideinputforresponsibleperson</source>
        <translation>Indique la persona responsable</translation>
    </message>
    <message id="rq.LBLEnterthenamewhoisresponsible">
        <source>rq.LBLEnterthenamewhoisresponsible</source>
        <translation>Introduzca el nombre de la persona responsable</translation>
    </message>
    <message id="rq.LBLAcceptanceofRQ">
        <source>rq.LBLAcceptanceofRQ</source>
        <translation>Aceptación de la RQ</translation>
    </message>
    <message id="rq.LBLFinaldecommissioningofbalanceweighingsystem">
        <source>rq.LBLFinaldecommissioningofbalanceweighingsystem</source>
        <translation>Puesta fuera de servicio definitiva de la balanza / del sistema de pesaje</translation>
    </message>
    <message id="rq.LBLProtocolsoffailuresandrepairs">
        <source>rq.LBLProtocolsoffailuresandrepairs</source>
        <translation>Protocolos de fallos y reparaciones</translation>
    </message>
    <message id="rq.LBLEquipmentwasrepaired">
        <source>rq.LBLEquipmentwasrepaired</source>
        <translation>El equipo se reparó</translation>
    </message>
    <message id="rq.LBLDateofrepair">
        <source>rq.LBLDateofrepair</source>
        <translation>Fecha de reparación</translation>
    </message>
    <message id="rq.LBLPleaseprovideequipmentwasrepaired">
        <source>rq.LBLPleaseprovideequipmentwasrepaired</source>
        <translation>Indique si el equipo se reparó</translation>
    </message>
    <message id="rq.LBLPleaseprovideinputforDateofRepair">
        <source>rq.LBLPleaseprovideinputforDateofRepair</source>
        <translation>Indique la fecha de reparación</translation>
    </message>
    <message id="rq.LBLRQDataSyncing">
        <source>rq.LBLRQDataSyncing</source>
        <translation>Sincronizando RQ...</translation>
    </message>
</context>
</TS>
