<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>UiText</name>
    <message>
        <source>New Channel List</source>
        <translation>قائمة قنوات جديدة</translation>
    </message>
    <message>
        <source>Recover the unsaved changes of %1 (%2)?</source>
        <translation>هل تريد استعادة التغييرات غير المحفوظة من %1 (%2)؟</translation>
    </message>
    <message>
        <source>File Open Error !!!</source>
        <translation>خطأ في فتح الملف!</translation>
    </message>
    <message>
        <source>Invalid File Format !</source>
        <translation>تنسيق ملف غير صالح!</translation>
    </message>
    <message>
        <source>Select COM Port...</source>
        <translation>اختيار منفذ COM</translation>
    </message>
    <message>
        <source>Serial Setting</source>
        <translation>إعدادات المنفذ التسلسلي</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>المنفذ</translation>
    </message>
    <message>
        <source>STB not connected or Version not supported !!!</source>
        <translation>جهاز الاستقبال غير متصل أو أن الإصدار غير مدعوم!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>معلومات جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>الطراز</translation>
    </message>
    <message>
        <source>Boot Ver.</source>
        <translation>إصدار الإقلاع</translation>
    </message>
    <message>
        <source>Main Ver.</source>
        <translation>الإصدار الرئيسي</translation>
    </message>
    <message>
        <source>Add Cable TP</source>
        <translation>إضافة TP كابل</translation>
    </message>
    <message>
        <source>Edit Cable TP</source>
        <translation>تحرير TP كابل</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>وضع QAM</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>المرسل المستجيب</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>إضافة قمر صناعي</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>اسم القمر الصناعي</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>East</source>
        <translation>شرق</translation>
    </message>
    <message>
        <source>West</source>
        <translation>غرب</translation>
    </message>
    <message>
        <source>Invalid Location! (0 ~ 180)</source>
        <translation>موقع غير صالح! (من 0 إلى 180)</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة مرسل مستجيب</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تحرير المرسل المستجيب</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>التضمين</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>الإشارة الدليلية</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>تحرير القناة</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>قناة جديدة</translation>
    </message>
    <message>
        <source>Set Favorite Name</source>
        <translation>تسمية قائمة المفضلة</translation>
    </message>
    <message>
        <source>Enter Favorite List Name</source>
        <translation>أدخل اسم قائمة المفضلة</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Chan No.</source>
        <translation>رقم القناة</translation>
    </message>
    <message>
        <source>Chan Name</source>
        <translation>اسم القناة</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Pol.</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>V_PID</source>
        <translation>V_PID</translation>
    </message>
    <message>
        <source>A_PID</source>
        <translation>A_PID</translation>
    </message>
    <message>
        <source>P_PID</source>
        <translation>P_PID</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>المزود</translation>
    </message>
    <message>
        <source>The name contains characters this channel cannot store.</source>
        <translation>يحتوي الاسم على أحرف لا تستطيع هذه القناة حفظها.</translation>
    </message>
    <message>
        <source>Set Provider ID</source>
        <translation>تعيين معرّف المزود</translation>
    </message>
    <message>
        <source>Select or Enter Provider Name</source>
        <translation>اختر اسم المزود أو أدخله</translation>
    </message>
    <message>
        <source>Provider Name</source>
        <translation>اسم المزود</translation>
    </message>
    <message>
        <source>No more provider can be added !</source>
        <translation>لا يمكن إضافة مزود آخر!</translation>
    </message>
    <message>
        <source>&amp;Add Channel...	Insert</source>
        <translation>إ&amp;ضافة قناة...	Insert</translation>
    </message>
    <message>
        <source>&amp;Edit Channel...	Enter</source>
        <translation>&amp;تحرير القناة...	Enter</translation>
    </message>
    <message>
        <source>&amp;Delete Channel	Del</source>
        <translation>&amp;حذف القناة	Del</translation>
    </message>
    <message>
        <source>&amp;Lock</source>
        <translation>ق&amp;فل</translation>
    </message>
    <message>
        <source>&amp;Unlock</source>
        <translation>إ&amp;لغاء القفل</translation>
    </message>
    <message>
        <source>&amp;Reassign Channel No.</source>
        <translation>إعادة ترقيم القن&amp;وات</translation>
    </message>
    <message>
        <source>&amp;Cut Channel</source>
        <translation>ق&amp;ص القناة</translation>
    </message>
    <message>
        <source>&amp;Paste Channel</source>
        <translation>لص&amp;ق القناة</translation>
    </message>
    <message>
        <source>Sort by Chan N&amp;o</source>
        <translation>فرز حسب ال&amp;رقم</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>فرز حسب الا&amp;سم</translation>
    </message>
    <message>
        <source>Sort by &amp;Satellite</source>
        <translation>فر&amp;ز حسب القمر الصناعي</translation>
    </message>
    <message>
        <source>Sort by Pro&amp;vider</source>
        <translation>فرز حسب المزو&amp;د</translation>
    </message>
    <message>
        <source>Se&amp;t Provider</source>
        <translation>ت&amp;عيين المزود</translation>
    </message>
    <message>
        <source>&amp;Add TP...</source>
        <translation>إ&amp;ضافة TP...</translation>
    </message>
    <message>
        <source>&amp;Edit TP...	Enter</source>
        <translation>&amp;تحرير TP...	Enter</translation>
    </message>
    <message>
        <source>&amp;Delete TP</source>
        <translation>&amp;حذف TP</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;فرز حسب التردد</translation>
    </message>
    <message>
        <source>No more SAT can be added !</source>
        <translation>لا يمكن إضافة قمر صناعي آخر!</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>أدخل عددًا صحيحًا بين %1 و%2.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>أدخل %1 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>أدخل عددًا صحيحًا موجبًا.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>أدخل عددًا صحيحًا.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Select Model ...</source>
        <translation>اختيار الطراز</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>اسم الطراز</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>التالي &gt;&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>تطبيق الترتيب من قائمة مرجعية</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>استيراد القنوات</translation>
    </message>
    <message>
        <source>no room for another satellite</source>
        <translation>لا مكان لقمر صناعي آخر</translation>
    </message>
    <message>
        <source>no room in the satellite catalogue</source>
        <translation>لا مكان في دليل الأقمار الصناعية</translation>
    </message>
    <message>
        <source>no room for another transponder</source>
        <translation>لا مكان لمرسل مستجيب آخر</translation>
    </message>
    <message>
        <source>the transponder holds 255 channels</source>
        <translation>المرسل المستجيب يحمل 255 قناة</translation>
    </message>
    <message>
        <source>no room for another channel</source>
        <translation>لا مكان لقناة أخرى</translation>
    </message>
    <message>
        <source>its transponder or satellite is broken in the other list</source>
        <translation>مرسله المستجيب أو قمره الصناعي تالف في القائمة الأخرى</translation>
    </message>
    <message>
        <source>New Channel List *</source>
        <translation>قائمة قنوات جديدة *</translation>
    </message>
    <message>
        <source>No File</source>
        <translation>لا يوجد ملف</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متوفر</translation>
    </message>
</context>
<context>
    <name>pelagor::CAboutDialog</name>
    <message>
        <source>About Corvane</source>
        <translation>حول Corvane</translation>
    </message>
    <message>
        <source>Corvane Version 5.00</source>
        <translation>Corvane الإصدار 5.00</translation>
    </message>
    <message>
        <source>Supported Models</source>
        <translation>الطرازات المدعومة</translation>
    </message>
</context>
<context>
    <name>pelagor::CApplyOrderDialog</name>
    <message>
        <source>Reference: %1</source>
        <translation>المرجع: %1</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>ما يؤخذ من المرجع</translation>
    </message>
    <message>
        <source>&amp;Order (matched channels first, in reference order)</source>
        <translation>ال&amp;ترتيب (القنوات المطابقة أولًا، بترتيب المرجع)</translation>
    </message>
    <message>
        <source>Channel &amp;numbers</source>
        <translation>أ&amp;رقام القنوات</translation>
    </message>
    <message>
        <source>&amp;Favourite lists</source>
        <translation>قوائم ال&amp;مفضلة</translation>
    </message>
    <message>
        <source>&amp;Lock flags</source>
        <translation>الأ&amp;قفال</translation>
    </message>
    <message>
        <source>N&amp;ames (channels matched by service)</source>
        <translation>الأ&amp;سماء (القنوات المطابقة حسب الخدمة)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference</source>
        <translation>قنوات مساحة العمل غير الموجودة في المرجع</translation>
    </message>
    <message>
        <source>&amp;Keep them after the matched channels</source>
        <translation>الإ&amp;بقاء عليها بعد القنوات المطابقة</translation>
    </message>
    <message>
        <source>&amp;Delete them</source>
        <translation>&amp;حذفها</translation>
    </message>
</context>
<context>
    <name>pelagor::CHelpWindow</name>
    <message>
        <source>Pelagor User Guide</source>
        <translation>دليل مستخدم Pelagor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>ال&amp;محتويات</translation>
    </message>
</context>
<context>
    <name>pelagor::CImportChannelsDialog</name>
    <message>
        <source>Channels of the other list that the workspace does not have:</source>
        <translation>قنوات القائمة الأخرى غير الموجودة في مساحة العمل:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفزيون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>تحديد &amp;كل المعروض</translation>
    </message>
    <message>
        <source>&amp;Uncheck All Shown</source>
        <translation>إلغاء تحديد ك&amp;ل المعروض</translation>
    </message>
    <message>
        <source>%1 of %2 checked</source>
        <translation>%1 من %2 محددة</translation>
    </message>
</context>
<context>
    <name>pelagor::CMainFrame</name>
    <message>
        <source>&amp;Connect...</source>
        <translation>ا&amp;تصال...</translation>
    </message>
    <message>
        <source>Setup Serial Connection</source>
        <translation>إعداد الاتصال التسلسلي</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>اتصال...</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;قطع الاتصال</translation>
    </message>
    <message>
        <source>Close Serial Connection</source>
        <translation>إغلاق الاتصال التسلسلي</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message>
        <source>Receiver &amp;Information...</source>
        <translation>&amp;معلومات جهاز الاستقبال...</translation>
    </message>
    <message>
        <source>Receiver Information</source>
        <translation>معلومات جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Download &amp;File...</source>
        <translation>إرسال م&amp;لف إلى جهاز الاستقبال...</translation>
    </message>
    <message>
        <source>Download s/w or data from file to STB</source>
        <translation>إرسال برنامج أو بيانات من ملف إلى جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Download file</source>
        <translation>إرسال ملف</translation>
    </message>
    <message>
        <source>&amp;Upload File</source>
        <translation>ا&amp;ستقبال ملف من جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Upload data from STB to file</source>
        <translation>استقبال بيانات من جهاز الاستقبال في ملف</translation>
    </message>
    <message>
        <source>Upload file</source>
        <translation>استقبال ملف</translation>
    </message>
    <message>
        <source>Download &amp;Workspace</source>
        <translation>إرسال مساحة ال&amp;عمل إلى جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Download channel data of current workspace to STB</source>
        <translation>إرسال بيانات قنوات مساحة العمل الحالية إلى جهاز الاستقبال</translation>
    </message>
    <message>
        <source>Download Workspace</source>
        <translation>إرسال مساحة العمل</translation>
    </message>
    <message>
        <source>Upload to Wor&amp;kspace</source>
        <translation>استقبال في مسا&amp;حة العمل</translation>
    </message>
    <message>
        <source>Upload STB channel data to current workspace</source>
        <translation>استقبال بيانات قنوات جهاز الاستقبال في مساحة العمل الحالية</translation>
    </message>
    <message>
        <source>Upload to Workspace</source>
        <translation>استقبال في مساحة العمل</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>Create a new document</source>
        <translation>إنشاء مستند جديد</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>فتح مستند موجود</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>حفظ المستند النشط</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>حفظ المستند النشط باسم جديد</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>&amp;Export Channel List...</source>
        <translation>&amp;تصدير قائمة القنوات...</translation>
    </message>
    <message>
        <source>Write the channel list as shown to a CSV file</source>
        <translation>كتابة قائمة القنوات المعروضة في ملف CSV</translation>
    </message>
    <message>
        <source>Export Channel List</source>
        <translation>تصدير قائمة القنوات</translation>
    </message>
    <message>
        <source>Take the order, numbers, favourites, locks and names of another channel list</source>
        <translation>أخذ الترتيب والأرقام والمفضلة والأقفال والأسماء من قائمة قنوات أخرى</translation>
    </message>
    <message>
        <source>Apply Order from Reference List</source>
        <translation>تطبيق الترتيب من قائمة مرجعية</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>ا&amp;ستيراد القنوات...</translation>
    </message>
    <message>
        <source>Add channels of another channel list to this one</source>
        <translation>إضافة قنوات من قائمة قنوات أخرى إلى هذه القائمة</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>استيراد القنوات</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>إنهاء البرنامج؛ يسأل عن حفظ المستندات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>&amp;About Pelagor...</source>
        <translation>&amp;حول Pelagor...</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>عرض معلومات البرنامج ورقم الإصدار وحقوق النشر</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>التراجع عن آخر تغيير</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>إعادة آخر تغيير تم التراجع عنه</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;بحث...</translation>
    </message>
    <message>
        <source>Find channels by name</source>
        <translation>البحث عن القنوات بالاسم</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Move the selected channels one row up</source>
        <translation>تحريك القنوات المحددة صفًا واحدًا إلى الأعلى</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>تحريك لأعلى</translation>
    </message>
    <message>
        <source>Move the selected channels one row down</source>
        <translation>تحريك القنوات المحددة صفًا واحدًا إلى الأسفل</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>تحريك لأسفل</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>Print the channel list as shown</source>
        <translation>طباعة قائمة القنوات المعروضة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>م&amp;عاينة الطباعة...</translation>
    </message>
    <message>
        <source>Show the printed pages of the channel list</source>
        <translation>عرض الصفحات المطبوعة لقائمة القنوات</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>تصدير إلى P&amp;DF...</translation>
    </message>
    <message>
        <source>Write the channel list as printed to a PDF file</source>
        <translation>كتابة قائمة القنوات كما تُطبع في ملف PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>تصدير إلى PDF</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;دليل المستخدم</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>فتح دليل المستخدم</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>دليل المستخدم</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>فتح هذا المستند</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;اتصال</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAPS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;شريط الأدوات</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>إظهار شريط الأدوات أو إخفاؤه</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>شريط ال&amp;حالة</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>إظهار شريط الحالة أو إخفاؤه</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>ال&amp;لغة</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Show the program in the language of the system</source>
        <translation>عرض البرنامج بلغة النظام</translation>
    </message>
    <message>
        <source>The translation for this language could not be loaded; the program stays in English.</source>
        <translation>تعذر تحميل ترجمة هذه اللغة؛ يبقى البرنامج باللغة الإنجليزية.</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>للحصول على المساعدة، اضغط F1</translation>
    </message>
    <message>
        <source>&amp;Move Up</source>
        <translation>تحريك &amp;لأعلى</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>تحريك لأ&amp;سفل</translation>
    </message>
    <message>
        <source>Apply Order from &amp;Reference List...</source>
        <translation>تطبيق الترتيب من &amp;قائمة مرجعية...</translation>
    </message>
</context>
<context>
    <name>pelagor::CQtModalHost</name>
    <message>
        <source>Save changes to the channel list?</source>
        <translation>هل تريد حفظ التغييرات في قائمة القنوات؟</translation>
    </message>
</context>
<context>
    <name>pelagor::CReferenceReportDialog</name>
    <message>
        <source>&amp;Copy List</source>
        <translation>&amp;نسخ القائمة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>pelagor::CSimulatedReceiver</name>
    <message>
        <source>Can not start %1 !</source>
        <translation>تعذر تشغيل %1!</translation>
    </message>
    <message>
        <source>The line simulator did not start.</source>
        <translation>لم يبدأ محاكي الخط.</translation>
    </message>
    <message>
        <source>The receiver simulator did not start.</source>
        <translation>لم يبدأ محاكي جهاز الاستقبال.</translation>
    </message>
    <message>
        <source>Simulated receiver</source>
        <translation>جهاز استقبال محاكى</translation>
    </message>
</context>
<context>
    <name>pelagor::CTransferDialog</name>
    <message>
        <source>Data Transfer...</source>
        <translation>نقل البيانات...</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>إ&amp;يقاف</translation>
    </message>
</context>
<context>
    <name>pelagor::CVortanForm</name>
    <message>
        <source>Tuner</source>
        <translation>الموالف</translation>
    </message>
    <message>
        <source>Tuner1</source>
        <translation>الموالف 1</translation>
    </message>
    <message>
        <source>Tuner2</source>
        <translation>الموالف 2</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>الفرز</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>أبجدي</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>الخدمة</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفزيون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>التصفية</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Find channel name</source>
        <translation>البحث عن اسم قناة</translation>
    </message>
    <message>
        <source>&amp;Favorite...</source>
        <translation>ال&amp;مفضلة...</translation>
    </message>
    <message>
        <source>&amp;Move Up	Ctrl+Up</source>
        <translation>تحري&amp;ك لأعلى	Ctrl+Up</translation>
    </message>
    <message>
        <source>Move Do&amp;wn	Ctrl+Down</source>
        <translation>تحر&amp;يك لأسفل	Ctrl+Down</translation>
    </message>
</context>
<context>
    <name>pelagor::ChannelListPrint</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>PDF document(*.pdf)</source>
        <translation>مستند PDF(*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>تعذرت كتابة %1</translation>
    </message>
</context>
<context>
    <name>pelagor::DialogFields</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>pelagor::UiText</name>
    <message>
        <source>Can not open %1 !</source>
        <translation>تعذر فتح %1!</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>معدل الرموز</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID الصوت</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>اسم القناة</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID ساعة البرنامج</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID الفيديو</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>رقم القناة</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Favorite Name</source>
        <translation>اسم المفضلة</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>مجاني</translation>
    </message>
    <message>
        <source>CAS</source>
        <translation>CAS</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>الحالي</translation>
    </message>
    <message>
        <source>No</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>م.ر</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>استقطاب</translation>
    </message>
    <message>
        <source>Mod</source>
        <translation>تضمين</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>الإشارة الدليلية</translation>
    </message>
    <message>
        <source>Total %1 channels</source>
        <translation>إجمالي القنوات: %1</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>المرسل المستجيب</translation>
    </message>
    <message>
        <source>Download image(*.bin)</source>
        <translation>صورة التنزيل(*.bin)</translation>
    </message>
    <message>
        <source>Channel template(*.csv)</source>
        <translation>قالب القنوات(*.csv)</translation>
    </message>
    <message>
        <source>Main Only(*.rom)</source>
        <translation>البرنامج الرئيسي فقط(*.rom)</translation>
    </message>
    <message>
        <source>All files(*.*)</source>
        <translation>كل الملفات(*.*)</translation>
    </message>
    <message>
        <source>Binary Data(*.bin)</source>
        <translation>بيانات ثنائية(*.bin)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>File Open Failed !</source>
        <translation>فشل فتح الملف!</translation>
    </message>
    <message>
        <source>File Save Error !!!</source>
        <translation>خطأ في حفظ الملف!</translation>
    </message>
    <message>
        <source>Channel list(*.csv)</source>
        <translation>قائمة القنوات(*.csv)</translation>
    </message>
    <message>
        <source>Broken TP information for channel %1 [%2]</source>
        <translation>معلومات TP تالفة للقناة %1 [%2]</translation>
    </message>
    <message>
        <source>Broken Provider information for channel %1 [%2]</source>
        <translation>معلومات المزود تالفة للقناة %1 [%2]</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>قناة</translation>
    </message>
    <message>
        <source>QAM Mode</source>
        <translation>وضع QAM</translation>
    </message>
    <message>
        <source>Reference list(*.bin;*.csv)</source>
        <translation>قائمة مرجعية(*.bin;*.csv)</translation>
    </message>
    <message>
        <source>Every channel of that list is already in the workspace.</source>
        <translation>كل قنوات تلك القائمة موجودة بالفعل في مساحة العمل.</translation>
    </message>
    <message>
        <source>Do you want to delete Satellite and all TP &amp; channels of it ?
 - %1 (%2) -</source>
        <translation>هل تريد حذف القمر الصناعي مع كل المرسلات المستجيبة والقنوات التابعة له؟
 - %1 (%2) -</translation>
    </message>
    <message>
        <source>Download Failed !</source>
        <translation>فشل الإرسال إلى جهاز الاستقبال!</translation>
    </message>
    <message>
        <source>Matched by service (satellite, transponder, SID): %1</source>
        <translation>مطابقة حسب الخدمة (القمر الصناعي، المرسل المستجيب، SID): %1</translation>
    </message>
    <message>
        <source>Matched by SID and name (moved service): %1</source>
        <translation>مطابقة حسب SID والاسم (خدمة منقولة): %1</translation>
    </message>
    <message>
        <source>Matched by name alone: %1</source>
        <translation>مطابقة حسب الاسم وحده: %1</translation>
    </message>
    <message>
        <source>Workspace channels deleted: %1</source>
        <translation>قنوات مساحة العمل المحذوفة: %1</translation>
    </message>
    <message>
        <source>Names kept because the channel cannot store the reference&apos;s name: %1</source>
        <translation>أسماء أُبقيت لأن القناة لا تستطيع حفظ اسم المرجع: %1</translation>
    </message>
    <message>
        <source>Reference channels not found (%1)</source>
        <translation>قنوات المرجع غير الموجودة (%1)</translation>
    </message>
    <message>
        <source>Workspace channels not in the reference (%1)</source>
        <translation>قنوات مساحة العمل غير الموجودة في المرجع (%1)</translation>
    </message>
    <message>
        <source>Channels imported: %1</source>
        <translation>القنوات المستوردة: %1</translation>
    </message>
    <message>
        <source>Satellites added: %1 (new catalogue entries: %2)</source>
        <translation>الأقمار الصناعية المضافة: %1 (إدخالات جديدة في الدليل: %2)</translation>
    </message>
    <message>
        <source>Transponders added: %1</source>
        <translation>المرسلات المستجيبة المضافة: %1</translation>
    </message>
    <message>
        <source>Not imported (%1)</source>
        <translation>لم يتم استيرادها (%1)</translation>
    </message>
    <message>
        <source>The reference list is not a valid CSV file (a quoted field is not closed).</source>
        <translation>القائمة المرجعية ليست ملف CSV صالحًا (حقل بين علامتي اقتباس غير مغلق).</translation>
    </message>
    <message>
        <source>The reference list has no &quot;Chan Name&quot; column.</source>
        <translation>لا يوجد في القائمة المرجعية عمود &quot;Chan Name&quot;.</translation>
    </message>
    <message>
        <source>Downloading to STB...</source>
        <translation>جارٍ الإرسال إلى جهاز الاستقبال...</translation>
    </message>
    <message>
        <source>Uploading to PC...</source>
        <translation>جارٍ الاستقبال على الحاسوب...</translation>
    </message>
    <message>
        <source>Please Wait a while.</source>
        <translation>يرجى الانتظار قليلًا.</translation>
    </message>
    <message>
        <source>Transferring... : %1 / %2 bytes (%3%)</source>
        <translation>جارٍ النقل... : %1 / %2 بايت (%3%)</translation>
    </message>
    <message>
        <source>Download Success !

Do not power off the receiver until reboot automatically !</source>
        <translation>تم الإرسال إلى جهاز الاستقبال بنجاح!

لا تطفئ جهاز الاستقبال حتى يعيد التشغيل تلقائيًا!</translation>
    </message>
    <message>
        <source>Download Cancelled !</source>
        <translation>تم إلغاء الإرسال إلى جهاز الاستقبال!</translation>
    </message>
    <message>
        <source>Upload Cancelled !</source>
        <translation>تم إلغاء الاستقبال!</translation>
    </message>
    <message>
        <source>Upload Error !</source>
        <translation>خطأ في الاستقبال!</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>CHANNEL UPLOADING...</source>
        <translation>جارٍ استقبال القنوات...</translation>
    </message>
</context>
</TS>
