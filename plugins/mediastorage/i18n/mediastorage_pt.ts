<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>LibraryCalendar</name>
    <message>
        <source>The month before</source>
        <translation>O mês anterior</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>O mês seguinte</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Agora o último dia. Escolher de novo o mesmo dia seleciona só esse dia.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Clique no primeiro dia e depois no último.</translation>
    </message>
</context>
<context>
    <name>LibraryFilters</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Limpar a pesquisa</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <translation>Ações</translation>
    </message>
</context>
<context>
    <name>LibraryTools</name>
    <message>
        <source>Import from file(s)</source>
        <translation>Importar gravações</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>Import conversations</source>
        <translation>Importar conversas</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Sons (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <translation>Guardar a lista</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Tabelas (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os tipos (*)</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
</context>
<context>
    <name>QueueStrip</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Limpar as falhas</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <translation>Copiar o erro</translation>
    </message>
</context>
<context>
    <name>ReadingSlot</name>
    <message>
        <source>Transcribe or ask a model…</source>
        <translation>Transcrever ou perguntar a um modelo…</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>Name this conversation</source>
        <translation>Dar um nome a esta conversa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>O nome desta conversa. Chegou com o nome que tinha quando foi importada.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>O nome desta conversa. Chegou com o nome do programa em que foi ouvida.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Aparece ao lado do nome que esta conversa já tem. Deixe vazio para não mostrar nada.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>O áudio já não está guardado: foi apagado por uma regra de conservação.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Não foi possível abrir esta gravação: não está onde a biblioteca indica, ou foi substituída por outra coisa.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>A gravação desta conversa está em curso. Pode ser ouvida quando a gravação terminar.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Guardar uma cópia desta gravação · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Fechar esta conversa</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Que voz ouvir</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Não é uma conversa?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>A gravação é apagada. A partir de agora, %1 deixa de ser gravado; Configurações → Captura mostra o que está excluído e permite retirá-lo da lista. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Apagar esta gravação?</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>O áudio também é apagado. Nada sobre a conversa é mantido. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Uma chamada</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Todas as chamadas</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Recebidas</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Efetuadas</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturadas</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importadas</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Preservadas</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferências</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>The disk filled up during a recording: it stopped at %1, and what was recorded is kept. Free some space to record again.</source>
        <translation>O disco encheu durante uma gravação: parou em %1, e o que foi gravado está guardado. Faça espaço no disco para voltar a gravar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <translation>
            <numerusform>%n conversa importada.</numerusform>
            <numerusform>%n conversas importadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <translation>
            <numerusform>Não foi possível ler %n dos itens escolhidos como gravação.</numerusform>
            <numerusform>Não foi possível ler %n dos itens escolhidos como gravação.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Não foi possível escrever a lista em %1.</translation>
    </message>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Não é possível listar as gravações: a base de dados não abriu. As gravações não param por isso, e ficam onde as configurações indicam.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nada corresponde ao que procura.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Ainda não há nada gravado. Clique em “Gravar” durante uma chamada ou configure o telefone para gravar todas as chamadas em Configurações.</translation>
    </message>
    <message>
        <source>The copy was not saved: only a file on this computer can be written.</source>
        <translation>A cópia não foi guardada: só é possível escrever neste computador.</translation>
    </message>
    <message>
        <source>The copy was not saved: %1 could not be written.</source>
        <translation>A cópia não foi guardada: não foi possível escrever %1.</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Guardar a gravação</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Sons (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os tipos (*)</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Carregamento em curso…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Mostrar conversas mais antigas</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 pessoas</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>áudio apagado</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>em gravação</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Deixar de preservar</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Preservar esta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Não é uma conversa</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Apagar esta gravação</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>A playing speed, as in 1.5×</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Eu</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Outra parte</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Qualquer data</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Escolher datas…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Qualquer categoria</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Qualquer etiqueta ou sinal</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <translation>
            <numerusform>desistiu após %n tentativa</numerusform>
            <numerusform>desistiu após %n tentativas</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>desistiu</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>em escuta</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>na fila</translation>
    </message>
    <message>
        <source>The list was saved as %1.</source>
        <translation>A lista foi guardada como %1.</translation>
    </message>
    <message>
        <source>The copy was saved as %1.</source>
        <translation>A cópia foi guardada como %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month and its year</comment>
        <extracomment>The calendar&apos;s heading: %1 is the month&apos;s name, %2 the year</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
</TS>
