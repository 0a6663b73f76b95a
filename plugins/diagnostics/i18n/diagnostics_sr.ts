<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Дијагностика</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Бројачи</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>неактиван</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>бирање</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>звони код саговорника</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>долазно звоњење</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>повезан</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>завршен</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>непознато</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Кодек још није договорен</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · шифровано</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · шаље payload %2, прима %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (укупно %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Прихваћене регистрације</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Одбијене регистрације</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Пристигли позиви</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Упућени позиви</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Позиви на које је одговорено</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Пропуштени позиви</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Одбијени позиви</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Неуспели позиви</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Захтеви овом телефону</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Одбачени захтеви</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Испоручени вебхукови</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Неуспели вебхукови</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Одбачени вебхукови</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Ништа овде не одговара ономе што сте унели.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Још ништа. Овај прозор је празан сваки пут када се отвори.</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Копирај поруку</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Позиви</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message>
        <source>Empty the search</source>
        <translation>Испразни претрагу</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очисти</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Позиви се чувају док се овај прозор не затвори.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>од %1 преко %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>ка %1 преко %2</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n старија порука је одбачена да би овај прозор остао мали.</numerusform>
            <numerusform>%n старије поруке су одбачене да би овај прозор остао мали.</numerusform>
            <numerusform>%n старијих порука је одбачено да би овај прозор остао мали.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n старији позив је одбачен да би овај прозор остао мали.</numerusform>
            <numerusform>%n старија позива су одбачена да би овај прозор остао мали.</numerusform>
            <numerusform>%n старијих позива је одбачено да би овај прозор остао мали.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Још нема звука</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Звук је престао; ово су његове последње вредности.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Послато: %1 пакета, %2, изгубљено %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Примљено: %1 пакета, %2, изгубљено %3, одбачено %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Подрхтавање %1 · повратно време %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Губитак за послато јавља друга страна, не ми.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Укупно од покретања</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>Debugging</source>
        <translation>Отклањање грешака</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Отвори дијагностику</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Свака SIP порука коју овај телефон шаље или прима, у тренутку док се дешава, са статистиком звука позива у току. Прикупља само док је отворена и ништа не чува после затварања.</translation>
    </message>
    <message>
        <source>Logging</source>
        <extracomment>Heads everything about the log: how much detail it keeps, whether SIP traffic goes in, and where the file is</extracomment>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Детаљност дневника</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Делује одмах, па и на позив који је већ у току — а баш за њега вам треба запис. Најдетаљније подешавање записује сваку SIP поруку; дневник је тада велик, а лозинке се из њега уклањају пре него што се било шта упише, па је датотеку безбедно послати уз захтев за подршку.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Шаљи копију у системски дневник</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>За рачунар чији се дневници прикупљају централно. Датотека испод се записује у сваком случају и њу треба приложити уз захтев за подршку.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>За читање</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Датотеке</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База података</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Снимци</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очисти</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Очистите дневник непосредно пре него што поновите проблем. Чишћење не може да се опозове.</translation>
    </message>
</context>
</TS>
