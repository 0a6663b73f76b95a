<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Apoio ao vivo</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Apoio ao vivo</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Afinal não iniciar</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Parar de ouvir. O que foi dito continua visível.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Começar a ouvir esta chamada</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Pedir sugestão</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Terminar a fala</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Terminar a fala aqui e sugerir o que dizer</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Terminar a fala aqui, para que a próxima comece do zero</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Esquecer o que está na janela</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Guardar as duas colunas, com as horas</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Ensaiar…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Experimentar um assistente com uma gravação em vez de uma chamada</translation>
    </message>
    <message>
        <source>The prompter was not saved: %1 could not be written.</source>
        <translation>O apoio ao vivo não foi guardado: não foi possível escrever %1.</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Copiar isto</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Seguir a mais recente</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Deixar de fixar esta</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>A linha mais recente aparece aqui</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Ainda nada</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Ainda sem sugestões</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Limpar o apoio ao vivo?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>As duas colunas desaparecem, assim como a conversa a partir da qual a próxima sugestão seria feita. O que já foi arquivado com uma gravação é mantido. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Ainda não há conversas na biblioteca</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Uma gravação deste computador…</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Ensaiar com uma gravação</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Sons (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Guardar o apoio ao vivo</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Tabelas (*.csv)</translation>
    </message>
    <message>
        <source>The prompter was saved as %1.</source>
        <translation>O apoio ao vivo foi guardado como %1.</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Apoio ao vivo</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Pausar a reprodução neste ponto</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Reproduzir a gravação para o apoio ao vivo</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Parar o ensaio</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Voltar a ouvir chamadas</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Apoio ao vivo</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Reconhecimento de fala enquanto uma conversa decorre, e sugestões escritas segundo as suas próprias instruções. Ambos são cobrados ao minuto.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Permitir o uso do apoio ao vivo</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>A voz da outra parte é enviada a um reconhecedor à medida que fala, o que equivale a gravá-la. Onde Configurações → Gravação exige que seja avisada primeiro, o apoio ao vivo só começa depois de isso ter acontecido.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>O apoio ao vivo é lido enquanto fala, muitas vezes a uma distância maior do que o resto do telefone. Escolha um tamanho que consiga ler sem se inclinar para o monitor.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transcrição e sugestões: %n pixel</numerusform>
            <numerusform>Transcrição e sugestões: %n pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Repetir a linha mais recente acima das colunas</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>A linha mais recente fica visível acima das colunas, grande o suficiente para ser lida num relance. Arraste o divisor por baixo dela para aumentar a sua altura. Clique numa linha para fixá-la; clique na mais recente para voltar a seguir as novas.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>A linha repetida: %n pixel</numerusform>
            <numerusform>A linha repetida: %n pixels</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistentes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Cada um ouve uma conversa enquanto decorre e escreve algo na janela do apoio ao vivo: as palavras à medida que são ditas, uma tradução delas ou uma sugestão do que dizer a seguir. Escolhe qual executar quando inicia o apoio ao vivo.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>alterado</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <extracomment>Said of a prompt that is switched off</extracomment>
        <translation>desativado</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar os valores iniciais</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Repõe os prompts e as regras tal como vieram com o programa. Os seus modelos de linguagem não são alterados.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Separado do que as regras podem gastar em conversas terminadas. Um mês de resumos não pode silenciar o apoio ao vivo a meio de uma conversa.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Reconhecedores, por mês</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Quando é atingido, o apoio ao vivo em execução para no fim da fala em curso — nunca a meio de uma palavra. Vazio significa sem teto.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modelos, por mês</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Quando é atingido, as sugestões param e as legendas continuam — o que já vale a pena por si só. Vazio significa sem teto.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Os reconhecedores são adicionados na página Transcrição e os modelos na página Processamento. O apoio ao vivo fica disponível quando um reconhecedor e um modelo tiverem sido escolhidos e testados — nenhum funciona sem um endereço ou uma chave.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message numerus="yes">
        <source>%1 · about %n replies</source>
        <translation>
            <numerusform>%1 · cerca de %n fala</numerusform>
            <numerusform>%1 · cerca de %n falas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Copiar todas as sugestões</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Copiar a transcrição completa</translation>
    </message>
    <message>
        <source>— %1 s missing —</source>
        <translation>— faltam %1 s —</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Copiar esta sugestão</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copiar esta linha</translation>
    </message>
</context>
</TS>
