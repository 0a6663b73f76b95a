<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>O telefone não conseguiu iniciar.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>A mensagem completa está em %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Em poucas palavras</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Mencionados</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Sinais de alerta</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
</context>
<context>
    <name>AutomationCard</name>
    <message>
        <source>any of them</source>
        <translation>qualquer um</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Apenas se todas estas condições forem verdadeiras</translation>
    </message>
    <message>
        <source>What</source>
        <translation>O quê</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Como</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Qual</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Quantos</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Apagar esta condição</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Adicionar uma condição</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativa</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transcrevê-la</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>perguntar a um modelo</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>pôr-lhe uma etiqueta</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>parar e não executar mais regras</translation>
    </message>
    <message>
        <source>is</source>
        <translation>é</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>não é</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>contém</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>é pelo menos</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>é no máximo</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>existe algum</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>não existe nenhum</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>a categoria</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>as etiquetas</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>os sinais de alerta</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>a direção</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>a conta</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>a duração em segundos</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>o número</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>o idioma falado</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>a hora de início</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>a origem</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Chamada recebida · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chamada recebida</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atender</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
</context>
<context>
    <name>CallNotices</name>
    <message>
        <source>Recording %1</source>
        <translation>Gravação: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Avise os outros participantes de que a conversa é gravada. Este telefone não consegue anunciá-lo.</translation>
    </message>
</context>
<context>
    <name>CallWords</name>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conexão em curso…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Desconexão em curso…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectada</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>free</source>
        <translation>livre</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>recebe uma chamada</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>em chamada</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>a linha não está conectada</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>à espera da central</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>a central não conhece este número</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>a central não informa o estado desta linha</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>sem resposta da central</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>O servidor rejeitou este nome de acesso ou esta senha.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <translation>O servidor recusou esta conta. Verifique a senha e se a conta tem permissão para se conectar a partir daqui.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>O servidor não reconhece esta conta.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Não foi possível chegar ao servidor. Verifique o endereço, a porta e a rede.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Não foi possível encontrar esse endereço de servidor. Verifique se tem erros de escrita.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>O servidor está temporariamente indisponível.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Não foi possível verificar o certificado do servidor. Se foi o próprio administrador do servidor que o criou, desmarque “Verificar o certificado” em “Configurações do servidor”.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Há algo inválido nestas configurações.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Não foi possível ler a senha desta conta no cofre de senhas. Desbloqueie o cofre e conecte novamente.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>O servidor recusou a conexão por um motivo desconhecido.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <translation>
            <numerusform>%1: %2 (e mais %n conta)</numerusform>
            <numerusform>%1: %2 (e mais %n contas)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Chamada iniciada…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>À espera de resposta…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chamada recebida</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>The far end has parked the call; shares a narrow line with the clock, so keep it short.</extracomment>
        <translation>Em espera remota</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Em conferência</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Em chamada</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transferida</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Recusada</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first.</extracomment>
        <translation>Atendida por outra pessoa</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Chamada não atendida</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Número inexistente</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Não permitida</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Nenhum formato de áudio em comum</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>O servidor não conseguiu estabelecer a chamada</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Fora de alcance</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <translation>Sem microfone nem saída de som</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Não foi completada</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Chamada terminada</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 está ocupado. A chamada original foi retomada.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 não existe. A chamada original foi retomada.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 não atendeu. A chamada original foi retomada.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>O seu servidor nunca informou o que aconteceu a esta transferência, o que é uma falha do lado dele. A chamada voltou para este telefone, e a transferência ainda pode ser concluída.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>A transferência não foi concluída. A chamada original foi retomada.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>à espera da linha</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>próxima tentativa em %n segundo</numerusform>
            <numerusform>próxima tentativa em %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <translation>Tentativa %1 · %2</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sem rede</translation>
    </message>
    <message>
        <source>Waiting for the keyring to be unlocked</source>
        <translation>À espera de que o cofre de senhas seja desbloqueado</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Começou uma conversa</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Gravar sempre este programa</translation>
    </message>
</context>
<context>
    <name>CardButtons</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <translation>A chamada é atendida na faixa de aviso e controlada na área de notificação.</translation>
    </message>
    <message>
        <source>The call is answered and controlled on the strip along the screen&apos;s edge.</source>
        <translation>A chamada é atendida e controlada na barra ao longo da borda do monitor.</translation>
    </message>
    <message>
        <source>The call is answered and controlled in the phone&apos;s window.</source>
        <translation>A chamada é atendida e controlada na janela do telefone.</translation>
    </message>
    <message numerus="yes">
        <source>Calling in %n s…</source>
        <translation>
            <numerusform>Chamada em %n s…</numerusform>
            <numerusform>Chamada em %n s…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DoNotDisturbBand</name>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <translation>Não incomodar — as chamadas recebidas são recusadas</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
</context>
<context>
    <name>FooterRow</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>LimitField</name>
    <message>
        <source>“%1” is not a limit this can keep. Type a number above 0, or leave the field empty for no limit; the limit stays as it was.</source>
        <translation>“%1” não é um limite válido aqui. Escreva um número acima de 0 ou deixe o campo vazio para não ter limite; o limite fica como estava.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Tovalin</source>
        <translation>Tovalin</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <translation>Adicionar ao menu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Este telefone é um único executável, e o ambiente gráfico não o inicia com um duplo clique. Uma entrada no menu de programas permite encontrá-lo no mesmo lugar que os seus outros programas.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Pode mudar isto mais tarde em Configurações, na página Início.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <extracomment>Said after a click on a file&apos;s path put it on the clipboard</extracomment>
        <translation>O caminho foi copiado para a área de transferência</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Nada foi processado este mês.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 O limite foi atingido, por isso as regras ficam paradas até que comece o mês seguinte. Os pedidos feitos manualmente continuam disponíveis.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Janela principal, configurações, ícones, etc.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Os botões ao lado do marcador e as suas luzes</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Gravar uma conversa que decorre em outro programa</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>As mensagens SIP, as estatísticas de áudio e os contadores</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>A agenda: nomes e números</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integração</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>A API local e os webhooks</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>A biblioteca de conversas e o tempo durante o qual são conservadas</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Os prompts e as regras que os executam</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Apoio ao vivo</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Ouvir uma conversa em curso e fazer sugestões</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Gravar chamadas e informar a outra parte</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, contas, chamadas, o marcador e o histórico de chamadas</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Base de dados local</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>A base de dados usada como armazenamento local</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Dicionários</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Categorias, etiquetas e sinais de alerta — os códigos a que tudo o resto se refere</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Os reconhecedores, a fila que os alimenta e as transcrições que produzem</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Interface no navegador</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Algumas funções num navegador local</translation>
    </message>
</context>
<context>
    <name>PrimaryPage</name>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Não há marcador nesta janela. O módulo que o desenha está desativado.</translation>
    </message>
</context>
<context>
    <name>ProviderCard</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Endereço para transcrições</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por exemplo: %1</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Endereço para o apoio ao vivo</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Se ficar vazio, é deduzido do endereço ao lado.</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>O apoio ao vivo precisa deste campo preenchido.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modelo para transcrições</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Este modelo devolve as palavras sem tempos: a transcrição pode ser lida, mas não é dividida em linhas e nada se destaca durante a reprodução.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modelo para o apoio ao vivo</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Vazio: não é enviado nenhum nome de modelo. Este fornecedor publica %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Vazio: não é enviado nenhum nome de modelo.</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Predefinido para transcrições</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Usar como predefinido</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Predefinido para o apoio ao vivo</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Ocultar as configurações avançadas</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Configurações avançadas</translation>
    </message>
</context>
<context>
    <name>ProviderExtras</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Limite da resposta</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Limite do contexto</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Pedidos simultâneos</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Limite de envio</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Limite de duração</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Pausa entre intervenções</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Ponto de operação</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Pedir JSON como parâmetro</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Pedir o momento de cada palavra</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Enviar os dois lados em separado</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Pedir a identificação de quem fala</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Escrever números em algarismos</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Endereço das operações</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Terminar uma fala após</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Juntar falas curtas até</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Fala mais longa</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Quanto o modelo pode variar a forma de dizer as coisas. Zero dá sempre a mesma resposta para a mesma conversa, que é o que convém a um resumo que alguém pode verificar. Deixe vazio para um modelo que não aceite este valor.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>O máximo que o modelo pode escrever numa resposta. Deixe vazio se o modelo deve decidir sozinho.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>O máximo que o modelo pode escrever numa resposta. Este fornecedor exige este valor, por isso o campo não pode ficar vazio.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Quanto este telefone considera que o modelo consegue ler de uma vez. Não é comunicado ao modelo: é a medida a que uma conversa longa é reduzida para caber.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Quantos pedidos este telefone mantém em curso ao mesmo tempo.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>O maior envio que este telefone faz, em bytes. Uma gravação maior é recusada antes do envio, e não depois.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>A gravação mais longa que este telefone envia, em segundos. Zero deixa o cálculo a este telefone: alguns modelos indicam um limite próprio, e uma gravação mais longa é enviada em partes.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Este valor é do próprio telefone. Um reconhecedor que devolve as palavras com a indicação de quem fala em cada uma, mas sem intervenções, deixa a alguém a decisão de quanto silêncio termina uma intervenção; este é esse número, em milissegundos.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>O termo do próprio fornecedor para o nível de esforço. Deixe vazio para usar o que estiver definido na conta.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Com estes tempos, a transcrição acompanha o som. Sem eles, cada linha pode ser lida, mas nada se destaca durante a reprodução.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Uma chamada gravada aqui tem as duas pessoas em dois canais, e mantê-los separados é o que diz ao reconhecedor quem disse o quê. Desative para um servidor que diz suportar isto e não suporta.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Quem disse cada linha. Quando os dois lados já chegam em dois canais, isto identifica as pessoas dentro de cada canal.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Valores, datas e números de telefone voltam escritos em algarismos, e não por extenso como foram ditos. Desative para manter cada palavra tal como foi dita.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Só para um token IAM de uma conta pessoal, que não pertence a nenhuma pasta. A chave de API de uma conta de serviço já traz a sua pasta, por isso este campo pode ficar vazio. Se estiver preenchido, um nome de modelo sem pasta é completado com ela.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>O endereço onde se consulta um reconhecimento já entregue, até que termine. É o endereço da própria Yandex, a menos que a sua instalação tenha outro.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Após este tempo sem palavras novas, o apoio ao vivo termina a fala: é o único limite num reconhecedor que não marca limites próprios, e uma salvaguarda num que os marca e depois deixa de o fazer. Vazio usa o valor próprio do apoio ao vivo, mais curto.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Alguns reconhecedores cortam uma frase em várias falas curtas. Uma fala curta espera este tempo para ver se a seguinte faz parte dela, e as duas aparecem como uma só. Vazio mostra cada uma à medida que chega.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Um reconhecedor que decide as suas próprias frases pode juntar vários minutos de uma reunião. A partir deste número de palavras, o apoio ao vivo termina a fala na pausa seguinte. Vazio espera pelo reconhecedor, o tempo que for preciso.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 não aceita este parâmetro, por isso não é enviado nada.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Um código de idioma de duas letras, como na ISO 639-1. Se ficar vazio, o reconhecedor decide, o que está certo, a não ser que as suas chamadas sejam num idioma que ele ouve mal repetidamente.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Um nome = valor por linha — por exemplo, top_p = 0.9 — passado ao modelo tal como está. Deixe vazio, a menos que o servidor que usa documente algum.</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Um nome = valor por linha — por exemplo, vad_filter = true — passado ao reconhecedor tal como está. Deixe vazio, a menos que o servidor que usa documente algum.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Espera, minutos</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Se ficar vazio, a espera é calculada a partir da duração de cada gravação, que é o que quase todas as instalações devem fazer. Preencha-o se souber que a sua máquina é mais lenta do que isso.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Preço por minuto</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>O que este reconhecedor cobra por um minuto de áudio ao vivo, segundo a sua tabela de preços. O apoio ao vivo mostra quanto custou uma sessão e para no teto mensal definido na página Apoio ao vivo; sem nada aqui, indica apenas que o custo é estimado, sem mostrar um valor.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Preço de entrada, por milhão</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Preço de saída, por milhão</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Deixe-os vazios para um modelo na sua própria máquina: não custa nada executá-lo, e o custo deste mês indica isso mesmo. Os preços são os do fornecedor — copie-os da tabela de preços dele.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Este mês: %1 tokens, em %n pedido, sem custos.</numerusform>
            <numerusform>Este mês: %1 tokens, em %n pedidos, sem custos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Este mês: %1, em %n pedido.</numerusform>
            <numerusform>Este mês: %1, em %n pedidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Quitting</name>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Chamada recebida de %1. Sair recusa a chamada.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Há uma chamada em curso com %1. Sair desliga a chamada.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>Stands where a capture of another application&apos;s conversation runs.</extracomment>
        <translation>A captura de %1 está em curso. Sair interrompe a gravação.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Sair do telefone?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>RefusalNotes</name>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Ainda não há conexão, por isso não foi possível fazer essa chamada.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Não há nenhuma linha ativa para fazer a chamada.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Esse botão não tem número.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Este telefone já tem o número máximo de chamadas em curso.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Não foi possível fazer essa chamada.</translation>
    </message>
    <message>
        <source>The disk is full: the recording stopped. What was recorded is kept in the library.</source>
        <translation>O disco está cheio: a gravação parou. O que foi gravado fica guardado na biblioteca.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Não foi possível iniciar a gravação.</translation>
    </message>
    <message>
        <source>Not recording: %1 is free on the disk, and recording needs more than %2. Free some space, or lower the disk space threshold in Settings.</source>
        <translation>Sem gravação: há %1 livres no disco, e a gravação precisa de mais de %2. Liberte espaço ou baixe o limiar de espaço livre em disco em Configurações.</translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <extracomment>Put the telephone number this row is about on the clipboard</extracomment>
        <translation>Copiar o número</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Histórico de chamadas</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Chamadas e como controlá-las</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Uma nova chamada</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>O fim de uma chamada</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Uma mudança de estado de uma chamada</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Esta compilação não tem endereço de atualizações, por isso nunca as procura. As compilações publicadas no site têm um.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>À procura…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Esta é a versão mais recente.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>A versão %1 está disponível. O download só é feito quando o pedir.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>A versão %1 está disponível. Esta cópia foi instalada a partir de um pacote, por isso a nova deve ser instalada da mesma forma.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Download da versão %1 em curso…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>A versão %1 está pronta. O telefone vai fechar e iniciar de novo.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Nenhum servidor de atualizações respondeu.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ainda não foi feita nenhuma verificação.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Documentação: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Não indicado</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Determinar automaticamente</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Serve para escolher o melhor servidor de atualizações e abre caminho a serviços de linguagem e de voz disponíveis no seu país.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Este computador está online, portanto foram os próprios servidores que não responderam. Indicar acima o país deste telefone pode ajudar: pode haver um servidor mais perto.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Última verificação: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Fazer o download</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Obter o pacote</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instalar e reiniciar</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>A nova versão já foi obtida. Instalá-la reinicia o telefone, por isso fica à sua espera: clique no botão acima quando não houver nada em curso.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>O que mudou</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Uma vez por dia e pouco depois do início do telefone. Faz um único pedido pequeno a um servidor, e nada é obtido nem instalado sem a sua autorização.</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Envio do relatório em curso…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Enviar a telemetria agora</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>O seu nome</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Endereço para resposta</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Ambos são opcionais. Sem um endereço, não há forma de responder.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Anexar o log</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envio em curso…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Feito com</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Cada um é usado sob a licença indicada ao lado. Quando um componente oferece várias, a indicada é a escolhida.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Todas as disposições têm as mesmas janelas; o que muda é onde ficam. Para mudar de disposição, o telefone fecha e abre de novo.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Aplicar e reiniciar o telefone</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Não durante uma chamada.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Mudar a disposição?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>O telefone vai fechar e abrir de novo com a disposição “%1”. Nada do que configurou se perde.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>A barra fica ao longo do topo deste monitor.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Só a interface. O idioma falado nas chamadas é uma configuração à parte, que vem com as transcrições.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Ambos têm efeito imediato, durante uma chamada e fora dela.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>As imagens nos botões de chamada. Uma questão de gosto: os dois estilos são os mesmos desenhos, e o tamanho muda as dimensões com que são desenhados, não o desenho usado.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Cartão da chamada</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>O cartão pode mostrar o que ouve, nos dois sentidos.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Chamadas recebidas</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Só quando o telefone ainda não está à sua frente. O toque e a cor do ícone fazem parte do telefone, não de uma notificação, e acontecem seja qual for esta opção.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Depois de uma chamada</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Uma chamada terminada desaparece de imediato e o teclado volta logo.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Uma chamada terminada fica à vista durante %n segundo, o suficiente para ler como terminou, e depois o teclado volta.</numerusform>
            <numerusform>Uma chamada terminada fica à vista durante %n segundos, o suficiente para ler como terminou, e depois o teclado volta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Name (optional)</source>
        <translation>Nome (opcional)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de acesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Ocultar as configurações do servidor</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Configurações do servidor</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Nome de autenticação</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Verificar o certificado</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Desmarque apenas para um servidor cujo certificado foi criado pelo próprio administrador. A conexão continua encriptada, mas qualquer pessoa entre este computador e o servidor poderia fazer-se passar por ele.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Encriptação das chamadas</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Encripta o som das chamadas desta conta (SRTP). “Obrigatória” recusa uma chamada que o servidor não encripte.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Proxy de saída</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Renovar a conexão, segundos</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tons do teclado</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Atendimento</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Atender automaticamente</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Tocar antes, segundos</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Entre 1 e %1 segundos. Deixe o tempo vazio para atender de imediato, sem tocar. Uma chamada que chegue durante outra chamada toca sempre e fica à sua espera.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Apagar esta conta?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>A conta “%1” vai ser apagada, e a sua senha retirada do local onde este telefone a guardou. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Começar de novo?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Todas as categorias, etiquetas, sinais de alerta e instruções desaparecem — tanto as que escreveu como as que alterou — e as que vieram com o programa ocupam o seu lugar. As categorias, etiquetas e sinais de alerta já atribuídos às suas conversas ficam intactos, mas um código que tenha adicionado deixa de aparecer nas listas. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Apagar esta entrada?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Já há conversas com “%1”, por isso a entrada é ocultada em vez de ser eliminada: deixa de ser proposta e de ser dada aos modelos, e continua visível nas conversas que a têm. Ative “Mostrar apagadas” para voltar a encontrá-la.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>A entrada “%1” vai ser apagada. Ainda nada se refere a ela, por isso nada mais muda. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Todos os prompts e todas as regras desaparecem — tanto os que escreveu como os que alterou — e os que vieram com o programa ocupam o seu lugar. Os seus modelos de linguagem, os seus dicionários e tudo o que os modelos já escreveram ficam intactos. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Mostrar se esta linha está ocupada</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Escolha primeiro uma linha: o telefone pergunta à central dessa linha pelo estado deste número, por isso precisa de saber qual é.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Apagar este botão?</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>O botão e o que ele vigia vão ser apagados. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Limpar o log?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Tudo o que foi escrito até agora desaparece e não pode ser recuperado. Limpar antes de reproduzir um problema deixa o log legível; limpar depois elimina as provas.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Desativar %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Estes módulos precisam dele e também são desativados: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Estes módulos continuam ativos, mas fazem menos sem ele: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>O que já guardaram fica onde está. Ao voltar a ativá-los, tudo volta a aparecer.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Apagar este prompt?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>O prompt “%1” vai ser apagado. Veio com o programa e não volta — se só quer tirá-lo do caminho, desative-o. O que já escreveu é mantido. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>O prompt “%1” vai ser apagado. O que já escreveu é mantido. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Apagar este reconhecedor?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Apagar este modelo?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>O reconhecedor “%1” vai ser apagado, e a sua chave retirada do local onde este telefone a guardou. As transcrições que fez são mantidas. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>O modelo “%1” vai ser apagado, e a sua chave retirada do local onde este telefone a guardou. O que já escreveu é mantido. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Apagar esta regra?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>A regra “%1” vai ser apagada. Veio com o programa e não volta — se só quer que pare, desative-a. As conversas em que já atuou mantêm o que ela fez. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>A regra “%1” vai ser apagada. As conversas em que já atuou mantêm o que ela fez. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>O valor fica guardado no cofre de senhas deste computador, nunca junto com as configurações.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Este ambiente gráfico não oferece um cofre de senhas, por isso o valor fica guardado, encriptado, neste computador. Não pode ser lido por outra máquina nem por outra instalação — mas um cofre de senhas seria mais seguro, porque pode ser bloqueado.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>O cofre de senhas do sistema está bloqueado, por isso não é possível guardar o valor. Desbloqueie o cofre e tente de novo.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>O que este computador guardou não pode ser lido: foi escrito por outra instalação. Escreva o valor de novo para guardá-lo outra vez.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Não há onde guardar o valor neste computador. Terá de escrevê-lo de cada vez.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atender uma chamada</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Pôr em espera ou retomar</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Silenciar o microfone</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Mostrar ou ocultar o telefone</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Trazer o telefone para a frente</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Uma faixa de aviso junto à área de notificação</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Sino</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Insistente</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 já não existe, por isso o telefone toca com o seu próprio som. Volte a escolher o som ou escolha um dos cinco.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 é uma pasta, não um som.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Não é possível ler %1 — verifique quem tem permissão para abri-lo.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 não está em formato WAV. O telefone reproduz WAV; um MP3 ou um M4A tem de ser convertido primeiro.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 é um WAV que o telefone não consegue reproduzir. O telefone reproduz WAV de 16 bits ou com qualidade de telefone, mono ou estéreo, com qualquer taxa de amostragem.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 não tem som.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Esta sessão do ambiente gráfico não permite que um programa reserve uma tecla só para si, por isso isto só funciona quando o telefone tem o foco.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Outro programa já usa esta combinação. Escolha outra.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Este teclado não tem essa tecla.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Use também Ctrl, Alt ou Super — uma tecla sozinha deixaria de servir para escrever.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Este teclado não consegue produzir essa combinação.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Dar sinal de ocupado</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Deixar tocar a segunda chamada</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manualmente</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Perguntar em cada chamada</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Todas as chamadas</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Linhas escolhidas</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Um anúncio</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Um tom a cada poucos segundos</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Já tenho o consentimento</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Nenhum aviso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Preenchido</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dois níveis</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Barras deslizantes</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Barras verticais</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Só erros</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erros e alertas</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>O habitual</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detalhado</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Tudo, com as mensagens SIP</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Como neste computador</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obrigatória</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Se o servidor suportar</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Esta conta precisa de um nome de acesso.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Esta conta precisa de um endereço de servidor.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Uma porta é um número de 1 a 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>A renovação da conexão tem de ser feita com um intervalo entre 30 segundos e 24 horas.</translation>
    </message>
    <message>
        <source>Line breaks, tabs and other control characters cannot go into an account.</source>
        <translation>Quebras de linha, tabulações e outros caracteres não imprimíveis não podem fazer parte de uma conta.</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Fluxo de áudio</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Como mensagens SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>No fluxo de áudio (RFC 2833)</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Será removida quando a chamada em curso terminar</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Não usada</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectada</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · estéreo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n canal</numerusform>
            <numerusform>%1 · %2 kHz · %n canais</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinição do sistema</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (desconectado)</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n alteração vai ser aplicada quando as suas chamadas terminarem.</numerusform>
            <numerusform>%n alterações vão ser aplicadas quando as suas chamadas terminarem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n alteração vai ser aplicada na próxima chamada.</numerusform>
            <numerusform>%n alterações vão ser aplicadas na próxima chamada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n alteração vai ser aplicada na próxima vez que o programa iniciar.</numerusform>
            <numerusform>%n alterações vão ser aplicadas na próxima vez que o programa iniciar.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name</source>
        <translation>O nome</translation>
    </message>
    <message>
        <source>The username</source>
        <translation>O nome de acesso</translation>
    </message>
    <message>
        <source>The authentication user</source>
        <translation>O nome de autenticação</translation>
    </message>
    <message>
        <source>The server address</source>
        <translation>O endereço do servidor</translation>
    </message>
    <message>
        <source>The registrar</source>
        <translation>O registrar</translation>
    </message>
    <message>
        <source>The outbound proxy</source>
        <translation>O proxy de saída</translation>
    </message>
    <message>
        <source>%1 is longer than 256 bytes.</source>
        <translation>%1 tem mais de 256 bytes.</translation>
    </message>
    <message>
        <source>The registrar is a host name such as sip.example.com or an IP address, with a port after a colon if you name one.</source>
        <translation>O registrar é um nome de servidor, como sip.example.com, ou um endereço IP, com a porta depois de dois pontos, se indicar uma.</translation>
    </message>
    <message>
        <source>The outbound proxy is a host name or an IP address with an optional port, or a sip: address of one.</source>
        <translation>O proxy de saída é um nome de servidor ou um endereço IP com uma porta opcional, ou um endereço sip: de um deles.</translation>
    </message>
    <message>
        <source>The server address is a host name such as sip.example.com or an IP address, nothing more.</source>
        <translation>O endereço do servidor é um nome de servidor, como sip.example.com, ou um endereço IP, e nada mais.</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sem rede</translation>
    </message>
    <message>
        <source>Stays at its old server until the keyring is unlocked and has erased the old password</source>
        <translation>Fica no servidor antigo até o cofre de senhas ser desbloqueado e ter apagado a senha antiga</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Chamadas</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Captura de outros programas</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Adicionar uma conta</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Uma conta é a linha SIP que o seu fornecedor ou a sua empresa lhe atribuiu: um servidor, um nome de acesso e uma senha. Enquanto nenhuma estiver conectada, o telefone não pode fazer nem receber chamadas, e todos os passos abaixo dependem disso. Configurações, na página Contas.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Clique em “Adicionar” no topo dessa página e preencha o servidor, o nome de acesso e a senha. O ponto ao lado da linha fica verde assim que ela se conecta; se isso não acontecer, a linha mostra o que o servidor respondeu.</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Fazer uma chamada</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Uma chamada efetuada confirma três coisas de uma vez: que a conta está conectada, que o microfone em uso é o pretendido e que o outro lado ouve a sua voz.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Escreva ou cole um número no campo no topo do telefone — o formato internacional completo é o mais seguro — e clique na tecla verde. O cartão que substitui o teclado é onde a chamada é posta em espera, silenciada, transferida e terminada.</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atender uma chamada</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Uma chamada recebida aparece num cartão com o nome de quem liga. Quando a janela não está à sua frente, o mesmo aviso chega como notificação, com um botão “Atender”.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Aqui não há nada a configurar. O que vale a pena definir é a forma como o telefone anuncia uma chamada — uma notificação, a janela trazida para a frente, ou nenhuma das duas — na página Aparência, em “Chamadas recebidas”.</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Gravar uma chamada</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Uma gravação é a base de tudo o resto nesta lista: é transcrita, resumida, etiquetada e pesquisada. Configurações, na página Gravação.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Clique em “Gravar” no cartão de uma chamada em curso. A primeira opção dessa página decide o que acontece sem ser pedido — todas as chamadas, uma pergunta em cada uma, ou só as linhas que escolher — e o resto da página define o que a outra parte ouve antes de uma gravação começar.</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Ativar a captura</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>As conversas no Zoom, no Teams ou num navegador não são chamadas deste telefone, mas ele consegue gravá-las mesmo assim: o que o computador reproduz num canal, o seu microfone no outro. Nada mais nessa página tem efeito enquanto isto não estiver ativo. Configurações, na página Captura.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Marque “Permitir a captura de som”. Logo abaixo: se uma captura começa sozinha, quantos segundos anteriores ao início são mantidos e que programas nunca são gravados.</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Capturar uma conversa</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Uma conversa capturada é guardada, transcrita e processada exatamente como uma chamada do próprio telefone. O som é pior, porque é montado a partir de dois dispositivos do sistema, em vez de ser obtido do interior de uma chamada.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Inicie uma reunião com outro programa. A captura pode começar sozinha ou esperar por “Gravar” na barra por baixo do marcador. Enquanto trabalha, a barra desenha os dois canais, por isso pode ver a chegada de cada lado.</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Dar um nome a uma conversa</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Uma conversa capturada fica identificada pelo programa em que foi ouvida, o que não diz nada sobre o assunto. O nome é o que a lista e a pesquisa mostram depois.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Abra a janela das gravações, encontre a conversa e clique em “Mudar o nome” na sua linha. O que escrever substitui o nome do programa, em vez de ficar ao lado dele.</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Adicionar um reconhecedor</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Um reconhecedor transforma a fala gravada em texto. Pode funcionar nesta máquina ou dentro da sua própria rede, o que mantém o áudio onde está, ou pode ser um serviço externo. Configurações, na página Transcrição.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Adicione um nessa página: o tipo, o endereço e, no caso de um serviço, uma chave. “Testar” indica se ele responde antes de contar com ele. O idioma falado nas chamadas é uma configuração própria, separada do idioma da interface.</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transcrever uma conversa</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>A transcrição é o que a caixa de pesquisa lê e o que é dado a um modelo de linguagem. Sem ela, uma gravação só pode ser ouvida.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Abra uma conversa na janela das gravações e clique em “Transcrever”, ou faça com que isso aconteça a cada gravação que chega. Demora minutos, não segundos, e a barra acima da lista mostra o que está em curso.</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Permitir o apoio ao vivo</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Uma única opção decide se o apoio ao vivo pode sequer ser iniciado, e nada mais nessa página tem efeito enquanto não estiver ativa. É uma opção à parte porque o apoio ao vivo envia a um reconhecedor o que a outra parte diz, à medida que fala, e é cobrado ao minuto. Configurações, na página Apoio ao vivo.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Marque “Permitir o uso do apoio ao vivo”. Logo abaixo: que reconhecedor ouve, que modelo é consultado e quanto cada um pode gastar por mês.</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Iniciar o apoio ao vivo</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>O apoio ao vivo ouve uma chamada enquanto decorre e escreve o que é dito, cada lado na sua coluna. Quando o prompt pergunta algo a um modelo, a resposta chega ao lado das palavras — é isso que o torna útil durante uma entrevista ou uma conversa difícil.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Clique em “Iniciar” na janela do apoio ao vivo durante uma chamada. O botão fica inativo enquanto não houver uma conversa, um reconhecedor que possa ouvir e um prompt que diga o que fazer com o que ouve, e a janela indica o que falta.</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Adicionar um modelo</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Um modelo de linguagem lê uma transcrição e escreve o que resultou da conversa: um resumo, as tarefas, os assuntos abordados e tudo o que mereça uma segunda leitura. Configurações, na página Processamento.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Adicione um modelo da mesma forma que adicionou um reconhecedor e defina um teto para o que pode gastar. O que lhe é pedido é um prompt, e os prompts que vêm com este telefone estão na mesma página.</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Processar uma transcrição</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>O que um modelo escreve fica guardado ao lado da gravação e pode ser lido, copiado e exportado. É também o que faz valer a pena abrir uma conversa longa um ano depois.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Abra uma conversa que tenha transcrição, clique no botão de IA acima dela e escolha um prompt — ou faça com que isso aconteça sempre que uma transcrição fica pronta. As respostas aparecem na mesma lista que a transcrição.</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Pesquisar o que foi dito</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>A caixa acima da lista procura nas transcrições, além dos nomes e dos números, por isso uma palavra que alguém disse em março basta para encontrar a chamada em que foi dita.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Escreva na caixa acima da lista. Os filtros ao lado restringem o resultado — por tipo, por período, por categoria e por marca — e funcionam em conjunto com a pesquisa, não em vez dela.</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Exportar uma gravação</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Uma conversa pode ser exportada como áudio, para enviar a alguém ou guardar num lugar que este telefone não controla. A cópia da lista fica onde está e continua sujeita às regras de conservação.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Abra uma conversa, clique em “Guardar uma cópia” junto aos botões de reprodução e escolha onde guardá-la.</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Exportar um resumo</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>O que um modelo escreveu pode ser guardado à parte. Normalmente é isso que se envia a outras pessoas, e não a gravação.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Abra a resposta pretendida ao lado da transcrição e clique em “Guardar como”. O que é guardado é o texto exatamente como aparece na janela.</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Iniciar com o computador</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Um telefone que não está em execução não toca. Com o início automático, o telefone abre quando inicia a sessão, e pode começar sem janela, na área de notificação. Configurações, na página Início.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Marque “Abrir o telefone ao iniciar a sessão”, e também a segunda caixa se ele deve abrir sem janela. Nada mais no computador é alterado.</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Manter o telefone atualizado</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>O telefone procura uma nova versão uma vez por dia e avisa quando existe. Nada é obtido nem instalado sem a sua autorização. Configurações, na página Sobre.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>A opção está em “Atualizações”, na página Sobre, com a versão ao lado e um botão que procura de imediato.</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Enviar o relatório detalhado</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>O relatório detalhado acrescenta quantas chamadas e capturas este telefone tratou e a que tipo de central se conecta. Não inclui números, nomes nem nada do que foi dito. É o que nos diz que sistemas devemos continuar a suportar. Configurações, na página Sobre.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Os três níveis estão nessa página, com a lista completa do que cada um envia. A escolha pode ser mudada a qualquer momento, nos dois sentidos.</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Dê-nos a sua opinião</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>O que está errado, o que falta e o que dificultou o seu trabalho chega a quem desenvolve o telefone. É o caminho mais curto entre uma falha e a sua correção.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>O formulário está no fundo da página Sobre: um assunto, uma mensagem e, se quiser resposta, um endereço. A versão e o tipo de sistema seguem junto, e o log só se o anexar.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Ativar %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>O módulo %1 está desativado, por isso nada deste grupo se aplica nem é contado acima. Configurações, na página Módulos.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Marque-o na página Módulos. Tem efeito imediato — não é preciso reiniciar o telefone — e os passos que ele traz aparecem aqui.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Ir para o site %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n concluído</numerusform>
            <numerusform>%n concluídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>falta %n</numerusform>
            <numerusform>faltam %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Está tudo configurado. Nada aqui está à espera de uma ação sua.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Clique numa linha para ler para que serve e abrir a página onde se configura.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Ir para lá</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>À espera de outro</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Depende de si próprio</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Não iniciou</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>O módulo já não está no disco</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Tudo o que este telefone faz pertence a um destes módulos. Desativar um tem efeito imediato e deixa o que ele já guardou onde está.</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pressione uma tecla…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Outro atalho já usa esta combinação.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Clique num atalho e pressione a combinação; clicar de novo — ou pressionar Escape — apaga o atalho. “Global” reserva a combinação para o telefone em todo o ambiente gráfico.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar os valores iniciais</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Abrir o telefone ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Iniciar minimizado, sem janela</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Um telefone que inicia com a sessão recebe chamadas desde o momento em que se senta ao computador.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Fechar a janela</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Manter o telefone em execução quando a janela é fechada</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Fechar a janela não desliga o telefone: as chamadas continuam a chegar, e o ícone na área de notificação volta a abrir a janela. Desative esta opção e fechar a janela passa a encerrar o programa.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Fechar a janela não desliga o telefone: as chamadas continuam a chegar, e o telefone fica minimizado na barra de tarefas. Desative esta opção e fechar a janela passa a encerrar o programa.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Links de chamada</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Este telefone abre links tel:, callto: e sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Os números de telefone em páginas web abrem com %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Nada neste computador abre os números de telefone das páginas web.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Abrir links de chamada com este telefone</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Ligar de imediato, sem clicar em “Ligar”</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Um número clicado chega ao marcador e fica lá à espera. Ative esta opção para ligar no momento em que chega.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Menu de programas</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Mostrar o telefone no menu de programas</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>A entrada abre este executável a partir do local onde está agora. Se o mover, o telefone corrige a entrada da próxima vez que o abrir; se o apagar, o ambiente gráfico deixa de oferecer a entrada.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Que disposição prefere para o telefone?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>As mesmas janelas em todas as disposições — o que muda é onde ficam.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Pode mudar isto a qualquer momento em Configurações, na página Aparência.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeping the arrangement of the windows as it is.</extracomment>
        <translation>Manter esta</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Usar esta e reiniciar</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Compact</source>
        <translation>Compacta</translation>
    </message>
    <message>
        <source>One window</source>
        <translation>Uma janela</translation>
    </message>
    <message>
        <source>Two windows</source>
        <translation>Duas janelas</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <translation>Barra na borda</translation>
    </message>
    <message>
        <source>Tray only</source>
        <translation>Só a área de notificação</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <translation>Várias janelas</translation>
    </message>
</context>
<context>
    <name>StartNotices</name>
    <message>
        <source>Database cannot be read</source>
        <translation>Não é possível ler a base de dados</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Começar de novo</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one. A database a newer version made is kept, renamed, in %1, for that version to use again; any other is emptied, with every contact and every call in the history, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>A base de dados deste telefone foi criada por outra versão, e esta não a consegue ler. Não há forma de convertê-la.

Começar de novo cria uma base de dados vazia. Uma base de dados criada por uma versão mais recente é mantida, com outro nome, em %1, para essa versão voltar a usá-la; qualquer outra é esvaziada, com todas as entradas da agenda e todas as chamadas do histórico, e isso não pode ser desfeito. As chamadas em si não são afetadas.</translation>
    </message>
    <message>
        <source>Some settings could not be read</source>
        <translation>Não foi possível ler algumas configurações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The settings file could not be read whole: it may be damaged, or a newer version of the phone wrote it. What could be read is in use, and the rest is as on a new phone.

The file as it was is kept as %1 in %2. To go back to it, quit the phone and rename it settings.json.</source>
        <translation>Não foi possível ler por inteiro as configurações guardadas: podem estar danificadas, ou foram escritas por uma versão mais recente do telefone. O que foi possível ler está em uso, e o resto está como num telefone novo.

A cópia original fica guardada como %1 em %2. Para voltar a ela, saia do telefone e mude o nome da cópia para settings.json.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Há uma nova versão disponível</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Obter o pacote</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>A versão %1 está pronta para instalar. O telefone vai reiniciar já com ela.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>A versão %1 está disponível. Esta compilação foi instalada a partir de um pacote, por isso a nova deve ser instalada da mesma forma.</translation>
    </message>
    <message>
        <source>The call could not be written to the history</source>
        <translation>Não foi possível escrever a chamada no histórico</translation>
    </message>
    <message>
        <source>The phone&apos;s data could not be written, most likely because the disk is full. The call is kept, with how long it lasted and how it ended, and written to the history as soon as there is room.</source>
        <translation>Não foi possível escrever os dados do telefone, muito provavelmente porque o disco está cheio. A chamada fica guardada, com a duração e a forma como terminou, e é escrita no histórico assim que houver espaço.</translation>
    </message>
    <message>
        <source>The settings could not be saved</source>
        <translation>Não foi possível guardar as configurações</translation>
    </message>
    <message>
        <source>The disk that holds the settings is full. The changes are in use, but they are not saved yet: they are saved as soon as there is room, and lost if the phone stops before.</source>
        <translation>O disco onde estão as configurações está cheio. As alterações estão em uso, mas ainda não foram guardadas: são guardadas assim que houver espaço, e ficam perdidas se o telefone parar antes.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The changes are in use, but they are not saved yet: the phone tries again every few seconds, and they are lost if it stops before.</source>
        <translation>Não foi possível escrever as configurações no disco. As alterações estão em uso, mas ainda não foram guardadas: o telefone tenta de novo a cada poucos segundos, e ficam perdidas se ele parar antes.</translation>
    </message>
    <message>
        <source>This phone&apos;s database cannot be read: the file is damaged, or it is not a database.

Starting again makes an empty one in its place: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Não é possível ler a base de dados deste telefone: está danificada, ou não é uma base de dados.

Começar de novo cria uma base de dados vazia no seu lugar: todas as entradas da agenda e todas as chamadas do histórico desaparecem, e isso não pode ser desfeito. As chamadas em si não são afetadas.</translation>
    </message>
</context>
<context>
    <name>StartingVeil</name>
    <message>
        <source>Starting…</source>
        <translation>Inicialização em curso…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>O som e a pilha SIP não iniciaram, por isso este telefone não pode fazer chamadas: %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>StripRow</name>
    <message>
        <source>Windows</source>
        <translation>Janelas</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Ainda não há nenhuma linha conectada.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Nenhuma conta está ativa, por isso não há linha para fazer chamadas.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Esta entrada não tem um número para onde ligar.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Este telefone já tem o número máximo de chamadas em curso.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>A conta que seria usada para esta chamada já não existe.</translation>
    </message>
</context>
<context>
    <name>TaxonomyCard</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Letras minúsculas, algarismos e traços (-). É isto que tudo o resto guarda, por isso deixa de poder ser mudado assim que uma conversa se refere a ele.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Código: %1 — fixo, porque já há conversas que se referem a ele. O nome acima pode ser mudado à vontade.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>O que é dito ao modelo</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>O que isto significa</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Enviado palavra por palavra, antes do prompt. Se o esvaziar, não é enviado nada deste tipo; se apagar a entrada, é enviado o texto original do programa.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Esta frase é dada ao modelo junto com o nome, por isso escreva o que tornaria uma resposta certa, e não o nome da entrada.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravidade</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>A gravidade atribuída a uma ocorrência quando o modelo não indica outra.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Apagada</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Uma entrada apagada deixa de ser proposta e deixa de ser dada aos modelos. As conversas que já a têm continuam a mostrá-la.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Esta entrada veio com o programa e o seu nome está traduzido. Se alterar o texto aqui, ele passa a ser seu e deixa de acompanhar o idioma da interface.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Sempre enviado</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Também enviado, no modo Detalhado</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Nunca enviado, em nenhum modo</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Detalhado</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <translation>O que é enviado</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <translation>Este programa envia um pequeno relatório sobre si mesmo, para sabermos que versões e que sistemas devemos continuar a suportar. Aqui está exatamente o que isso significa, e pode mudar esta escolha quando quiser em Configurações, na página Sobre.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <translation>Leia o texto todo para continuar.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>TemplateCard</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Produz</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Aquilo em que a resposta se transforma. Um resumo numa linha aparece na lista de conversas ao lado de quem ligou; uma categoria classifica a conversa; as etiquetas e os sinais de alerta vão para os seus dicionários e para os filtros.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Forma da resposta</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>A forma decide o que é pedido ao modelo e como a resposta é apresentada. As palavras do pedido são a linha “%1” em Dicionários → Instruções.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>A forma decide o que é pedido ao modelo e como a resposta é apresentada. Se a mudar, o mesmo prompt volta como parágrafo, lista ou tabela.</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Enviar também</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Acrescentadas depois das palavras da própria forma e da frase sobre o idioma, pela ordem da lista. Escreva as suas em Dicionários → Instruções — “responda de forma breve”, “nunca indique um preço” — e todos os prompts em que a marcar passam a dizê-la.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Reconhecedor</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Nenhum reconhecedor daqui consegue ouvir uma conversa enquanto decorre. Adicione um na página Transcrição e clique em “Testar” — nenhum funciona sem um endereço ou uma chave.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Quando termina uma fala</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Seis dos reconhecedores indicam onde termina uma fala e quatro não. A opção “O reconhecedor decide” recorre a uma pausa quando ele não indica nada, e por isso é a que convém manter.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Reconhecer também o meu lado</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Uma segunda sessão no mesmo reconhecedor, pelo dobro do preço. As suas palavras aparecem na coluna e no que é dito ao modelo, mas o modelo nunca é consultado sobre elas.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Papel — o que o modelo é</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>O prompt</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Se ficar vazio, não é pedido nada a nenhum modelo — as palavras aparecem à medida que chegam, e só se paga o reconhecedor.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Pode usar: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Responder em</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Código do idioma</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Um nome = valor por linha — por exemplo, temperature = 0.7. Estes valores têm prioridade sobre os do modelo, só neste prompt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Resumo numa linha</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Sinais de alerta</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nomes e números</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Uma pergunta sobre a chamada</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Algo personalizado</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Apoio ao vivo</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Um parágrafo</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Uma lista de tarefas</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Códigos de um dicionário</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Uma pontuação, com justificação</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Critérios avaliados um a um</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Ocorrências, com as palavras e o momento</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Uma resposta, com aquilo em que se baseia</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON com uma estrutura própria</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>O idioma que foi falado</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>O idioma deste programa</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Sempre o mesmo idioma</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <extracomment>The standard word for undoing the last thing typed</extracomment>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>Doing again what Undo undid</extracomment>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <extracomment>Take the selected text out onto the clipboard</extracomment>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Put the selected text on the clipboard, leaving it</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>Put the clipboard in at the cursor</extracomment>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select all</source>
        <extracomment>Select the whole of what is in the field</extracomment>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>Number or address</source>
        <translation>Número ou endereço</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Transferir já</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Perguntar antes</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Ou passar a uma chamada já existente</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TransferDialog</name>
    <message>
        <source>Transfer %1</source>
        <translation>Transferir %1</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <translation>Transferir %1</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Gravação em curso. Chamada recebida de %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Gravação de %n conversa em curso</numerusform>
            <numerusform>Gravação de %n conversas em curso</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Gravação: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Captura: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Chamada recebida de %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Em espera: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Em chamada com %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>O telefone está desativado</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nenhuma conta configurada</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Não conectada: %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conexão em curso…</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linha conectada; %1 não está</numerusform>
            <numerusform>%n linhas conectadas; %1 não está</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linha conectada</numerusform>
            <numerusform>%n linhas conectadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Parar a captura de %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Iniciar a captura</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Outro programa</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis: it asks first.</extracomment>
        <translation>Marcar…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Ocultar o telefone</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Mostrar o telefone</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Agenda…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Histórico de chamadas…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atender</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>The entry that turns away a call that is still ringing.</extracomment>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pôr em espera</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Reativar o microfone</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Retomar a gravação</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pausar a gravação</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transferir…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Juntar com %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Juntar todas</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
</context>
<context>
    <name>WaysInRow</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>WindowVerbs</name>
    <message>
        <source>The phone is still running</source>
        <translation>O telefone continua em execução</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>As chamadas continuam a chegar. Este ícone volta a abrir a janela, e em Configurações → Início pode desativar este comportamento.</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Open a section</source>
        <translation>Abrir uma área</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Não há nada aberto. Escolha uma área na lista por baixo do telefone.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Não há nada aberto. Escolha uma área com o botão no fim da barra de áreas.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Não há nada aberto. Escolha uma área no menu do telefone, na área de notificação.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Não há nada aberto. Abra uma janela com os botões do telefone.</translation>
    </message>
</context>
<context>
    <name>call encryption</name>
    <message>
        <source>Off</source>
        <translation>Desativada</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Reunião no %1</translation>
    </message>
</context>
<context>
    <name>one tab</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ArtifactsViewModel</name>
    <message>
        <source>low</source>
        <translation>baixa</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>média</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>cumprido</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>fraco</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>não cumprido</translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Ainda não há nenhum modelo de linguagem configurado. Adicione um em Configurações, na página Processamento.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Todos os prompts estão desativados. Ative um em Configurações, na página Processamento.</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>resposta</translation>
    </message>
    <message>
        <source>The language model</source>
        <translation>O modelo de linguagem</translation>
    </message>
    <message>
        <source>%1 answered, but not in the shape this prompt asks for. Choose a model that can answer in JSON, under Settings → Processing.</source>
        <translation>%1 respondeu, mas não na forma que este prompt pede. Escolha um modelo capaz de responder em JSON, em Configurações → Processamento.</translation>
    </message>
    <message>
        <source>What came back from %1 was not a language model&apos;s answer: its address may lead somewhere else. Check the address under Settings → Processing; for most services it ends in /v1.</source>
        <translation>O que veio de %1 não era a resposta de um modelo de linguagem: o endereço pode levar a outro lado. Verifique o endereço em Configurações → Processamento; na maioria dos serviços termina em /v1.</translation>
    </message>
    <message>
        <source>%1 did not answer: %2. Check its address, its key and its model under Settings → Processing.</source>
        <translation>%1 não respondeu: %2. Verifique o endereço, a chave e o modelo em Configurações → Processamento.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>recebida</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>efetuada</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>este telefone</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>outro programa</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Se %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation> e </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::FileChooser</name>
    <message>
        <source>Look in:</source>
        <translation>Procurar em:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do ficheiro:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tipo de ficheiro:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>transcrição</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>pergunta a um modelo</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n transcrição em curso</numerusform>
            <numerusform>%n transcrições em curso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n resposta em curso</numerusform>
            <numerusform>%n respostas em curso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n falhou</numerusform>
            <numerusform>%n falharam</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PluginsViewModel</name>
    <message>
        <source>Needs %1, which failed</source>
        <translation>Precisa do módulo “%1”, que falhou</translation>
    </message>
    <message>
        <source>Needs %1, which is not installed</source>
        <translation>Precisa do módulo “%1”, que não está instalado</translation>
    </message>
    <message>
        <source>Needs %1, which is not running</source>
        <translation>Precisa do módulo “%1”, que não está em execução</translation>
    </message>
    <message>
        <source>It would not start</source>
        <translation>Não foi possível iniciá-lo</translation>
    </message>
    <message>
        <source>There is no module called %1</source>
        <translation>Não existe nenhum módulo chamado “%1”</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::PrompterViewModel</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>O apoio ao vivo está desativado. Configurações → Apoio ao vivo.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Nenhum reconhecedor disponível consegue ouvir enquanto alguém fala. Configurações → Transcrição.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Não há nada para executar. Abra Configurações → Apoio ao vivo e adicione um assistente.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>À espera de que a chamada seja atendida.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>Escuta: %1, perguntas: %2</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (estimativa)</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>O orçamento mensal para modelos esgotou. As palavras continuam a chegar; o apoio ao vivo parou.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>O orçamento mensal para reconhecedores esgotou. O apoio ao vivo parou no fim da última fala.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>O reconhecedor não começou a ouvir. Verifique o endereço para o apoio ao vivo e o modelo em Configurações → Transcrição.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>O reconhecedor indicado por este prompt não pode ouvir agora: está desativado ou não consegue ouvir enquanto alguém fala. Escolha outro no prompt, em Configurações → Apoio ao vivo.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Nenhum reconhecedor disponível consegue ouvir uma conversa à medida que decorre. Adicione um em Configurações → Transcrição.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>A outra parte tem de ser avisada primeiro. Comece a gravar esta conversa ou altere o que Configurações → Gravação diz sobre o consentimento.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Desta vez não veio nenhuma sugestão. As palavras continuam a chegar.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Essa conversa já não está na biblioteca. Escolha outra.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Este telefone não encontra nenhum som que consiga ler no que escolheu. Aceita mp3 e wav.</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Uma só sala: o apoio ao vivo ouve tudo como se fosse a outra parte.</translation>
    </message>
    <message>
        <source>Said</source>
        <translation>O que foi dito</translation>
    </message>
    <message>
        <source>    [%1 s missing]</source>
        <translation>    [faltam %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respostas</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::ProvidersViewModel</name>
    <message>
        <source>The key for %1 could not be kept in the keyring, so the service has no key.</source>
        <translation>Não foi possível guardar a chave de %1 no cofre de senhas, por isso o serviço fica sem chave.</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (na sua própria máquina)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (na sua própria máquina)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (na sua própria máquina)</translation>
    </message>
    <message>
        <source>Yandex AI Studio (YandexGPT)</source>
        <translation>Yandex AI Studio (YandexGPT)</translation>
    </message>
    <message>
        <source>Yandex SpeechKit</source>
        <translation>Yandex SpeechKit</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Ollama, vLLM, OpenAI)</source>
        <translation>Compatível com OpenAI (Ollama, vLLM, OpenAI)</translation>
    </message>
    <message>
        <source>OpenAI-compatible (Whisper, OpenAI)</source>
        <translation>Compatível com OpenAI (Whisper, OpenAI)</translation>
    </message>
    <message>
        <source>Asking…</source>
        <translation>Pergunta em curso…</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Respondeu e oferece %n modelo.</numerusform>
            <numerusform>Respondeu e oferece %n modelos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Respondeu. Este reconhecedor não tem modelos para escolher.</translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Respondeu. Não indica os seus modelos — escreva o nome.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Não houve resposta.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Recusou: %1</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Conversas %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Interlocutor</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Sinais de alerta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>in</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>recebida</translation>
    </message>
    <message>
        <source>out</source>
        <comment>a call&apos;s direction in the saved list</comment>
        <translation>efetuada</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Um código tem letras minúsculas, algarismos e hífenes — vendas, vip, numero-do-cartao-lido.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Outra entrada desta lista já usa esse código.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>O início do programa, a versão e o idioma da interface</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>A versão do sistema, a configuração regional, o país e o fuso horário</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Contadores de chamadas e de conversas capturadas</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>O fabricante e a versão da central conectada, nunca o endereço</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Quantos passos da visão geral estão concluídos e a disposição escolhida</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Os números que marcou ou de onde recebeu chamadas</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keyring</source>
        <translation>Contas, senhas ou qualquer coisa do cofre de senhas</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>A agenda, conversas, transcrições ou gravações</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Tudo o que escreveu e quaisquer dados privados deste computador</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Cada instalação cria para si própria um identificador aleatório, para que os relatórios da mesma cópia do programa possam ser reconhecidos como vindos dela. Não é derivado de nada que diga respeito a si ou ao seu computador e não identifica ninguém — mas, como é permanente, os relatórios que o levam podem ser ligados uns aos outros. Por isso não são totalmente impessoais, e preferimos dizê-lo a afirmar que o são e estar errados.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time.</source>
        <translation>O relatório básico tem como base um interesse legítimo: saber que versões estão em uso é o que permite que uma correção chegue a quem precisa dela. Tudo o que o relatório detalhado acrescenta só é enviado porque o escolheu, e pode mudar isso aqui a qualquer momento.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>O fim do log, cerca de %1 kB, e o último relatório de falha, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>O fim do log, cerca de %1 kB</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Ainda não — o aviso ainda não teve resposta.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Recebido por %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Nenhum servidor o aceitou.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Obrigado — a sua mensagem foi enviada.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Não foi possível enviar a mensagem agora. Nada se perdeu — tente de novo daqui a pouco.</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>O reconhecedor decide</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Após uma pausa</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Só quando eu pedir</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Não existe o marcador {{%1}}. Os que existem estão indicados por baixo da caixa.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (cópia)</translation>
    </message>
</context>
<context>
    <name>tovalin::ui::TranscriptViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>ao vivo</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Não há nenhum reconhecedor configurado, ou o escolhido está desativado. Configurações → Transcrição.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>O som desta conversa já não está aqui, por isso não há nada para enviar.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Não foi possível pôr isto na fila. Pode não ser possível escrever na base de dados das gravações.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Eu</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Outra parte</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>The recogniser</source>
        <translation>O reconhecedor</translation>
    </message>
    <message>
        <source>%1 could not transcribe this conversation: %2. Check its address, its key and its model under Settings → Transcription.</source>
        <translation>%1 não conseguiu transcrever esta conversa: %2. Verifique o endereço, a chave e o modelo em Configurações → Transcrição.</translation>
    </message>
</context>
</TS>
