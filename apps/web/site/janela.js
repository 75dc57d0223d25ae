// The page's side of the web edition: the window's controls and behaviour over the module's
// interface (carregar, pagina, nomeArquivo, csv, json). Everything happens in this page; nothing is
// sent anywhere. The other scripts of the site (campeonato.js, impressao.js, ...) reach the window
// through window.Janela, set at the end.
'use strict';

(function () {
  const VISAO_NENHUMA = -2147483648;
  // The analysis: a page with no spreadsheet of its own.
  const VISAO_ANALISE = -5;
  const TITULO_PROGRAMA = 'Gerador de Relatório para LapWarden';
  const SPLASH_MS = 2000;
  // The pages name verdana; where it is missing, a local sans-serif stands in, as in the window
  // (a browser alone would fall back to its serif default). Only local fonts: nothing is fetched.
  const FONTES_PAGINA =
    '@font-face{font-family:verdana;src:local("Verdana"),local("DejaVu Sans"),local("Liberation Sans"),' +
    'local("Arial"),local("Helvetica")}' +
    '@font-face{font-family:verdana;font-weight:bold;src:local("Verdana Bold"),local("DejaVu Sans Bold"),' +
    'local("Liberation Sans Bold"),local("Arial Bold"),local("Helvetica Bold")}';

  const $ = (id) => document.getElementById(id);
  const BT_Abrir = $('BT_Abrir');
  const BT_Baixar = $('BT_Baixar');
  const BT_Imagem = $('BT_Imagem');
  const BT_Planilha = $('BT_Planilha');
  const BT_Dados = $('BT_Dados');
  const BT_Pilotos = $('BT_Pilotos');
  const BT_Tudo = $('BT_Tudo');
  const BT_Imprimir = $('BT_Imprimir');
  const OpenDialog = $('OpenDialog');
  const Painel_Auxiliar = $('Painel_Auxiliar');
  const Browser = $('Browser');
  const Caixa = $('Caixa');
  // The display options' boxes by their names in the module, filled from the core's table of the
  // options (opcoesExibicao) once the module is there.
  const CK = {};

  const geradorPronto = GeradorRelatorio();
  let gerador = null;
  // campeonato: the season on show instead of a view (the module's Campeonato), or null.
  // eSe: the season's what-if page is on show instead of its standings.
  const estado = { carregada: false, semTomada: false, visaoAtual: VISAO_NENHUMA, campeonato: null, eSe: false, arquivo: '' };
  // Called after every change of what is on show (the phone's view list follows it).
  const aoMudar = [];

  // Loads run one after another, as the window finishes one before it takes the next.
  let fila = Promise.resolve();
  function enfileirar(tarefa) {
    fila = fila.then(tarefa, tarefa).catch((erro) => caixa(String(erro && erro.message || erro), TITULO_PROGRAMA));
    return fila;
  }

  // A modal box; resolves when OK closes it. Boxes asked for together appear one after another.
  let caixas = Promise.resolve();
  // motivo: why, and what to do, below the text (the core's reason for a refused file).
  function caixa(texto, titulo = 'Erro', motivo = '') {
    caixas = caixas.then(() => new Promise((resolver) => {
      $('Caixa_Titulo').textContent = titulo;
      $('Caixa_Texto').textContent = texto;
      $('Caixa_Motivo').textContent = motivo;
      $('Caixa_Motivo').hidden = !motivo;
      Caixa.addEventListener('close', () => resolver(), { once: true });
      Caixa.dataset.vez = String(Number(Caixa.dataset.vez || 0) + 1); // tells one box from the next
      Caixa.showModal();
      $('Caixa_OK').focus();
    }));
    return caixas;
  }

  function opcoes() {
    const valores = {};
    for (const [nome, caixaOpcao] of Object.entries(CK)) {
      valores[nome] = caixaOpcao.checked;
    }
    return valores;
  }

  // The core decides which controls answer; before the module is there, none but "Abrir Corrida"
  // (as the page starts).
  function atualizarControles() {
    const emCampeonato = estado.campeonato !== null;
    const carregada = estado.carregada && !emCampeonato;
    if (gerador) {
      const controles = gerador.controles({ carregada, semTomada: estado.semTomada, opcoes: opcoes() });
      // A championship on show has its page and picture too.
      BT_Baixar.disabled = !(controles.pagina || emCampeonato);
      BT_Imagem.disabled = !(controles.imagem || emCampeonato);
      for (const [nome, caixaOpcao] of Object.entries(CK)) {
        caixaOpcao.disabled = !controles.opcoes[nome];
      }
    }
    BT_Imprimir.disabled = !(carregada || emCampeonato);
    BT_Planilha.disabled = !emCampeonato;
    BT_Dados.disabled = !(carregada || emCampeonato);
    BT_Tudo.disabled = BT_Dados.disabled;
    // Only for a championship whose pilots' pages were asked for.
    BT_Pilotos.hidden = !(emCampeonato && estado.campeonato.paginasPilotos);
    BT_Pilotos.disabled = BT_Pilotos.hidden;
    // The start page while nothing is open.
    $('Inicio').hidden = estado.carregada || emCampeonato;
    for (const funcao of aoMudar) {
      funcao();
    }
  }

  function escreverNoQuadro(texto) {
    const documento = Browser.contentDocument;
    // Written into the frame's own document: it stays readable for the picture, and a page
    // without a DOCTYPE is laid out in quirks mode as the window shows it.
    // The font rule goes in front, so that the page is laid out once, with it.
    documento.open();
    documento.write(`<style>${FONTES_PAGINA}</style>`);
    documento.write(texto);
    documento.close();
    aceitarArquivos(documento);
  }

  const decodificador = new TextDecoder('windows-1252');

  function marcarBotaoAtual(visao) {
    for (const botao of Painel_Auxiliar.children) {
      const atual = Number(botao.dataset.visao) === visao;
      botao.classList.toggle('atual', atual);
      botao.toggleAttribute('aria-current', atual);
    }
  }

  function gerarVisao(visao) {
    let bytes;
    try {
      bytes = gerador.pagina(visao, opcoes(), false);
    } catch (erro) {
      caixa(String(erro && erro.message || erro), TITULO_PROGRAMA);
      return;
    }
    estado.visaoAtual = visao;
    estado.campeonato = null;
    estado.eSe = false;
    delete Browser.dataset.campeonato;
    escreverNoQuadro(decodificador.decode(bytes));
    fecharSplash(); // a page on show is never under it
    Browser.dataset.visao = String(visao);
    marcarBotaoAtual(visao);
    atualizarControles();
  }

  // The season's page in the frame, in place of the view on show: its standings, or its what-if page
  // when it has one and `eSe` asks for it; a view button brings the view back.
  function mostrarCampeonato(campeonato, eSe = false) {
    estado.campeonato = campeonato;
    estado.eSe = eSe && campeonato.eSePedido;
    escreverNoQuadro(decodificador.decode(estado.eSe ? campeonato.eSe(false) : campeonato.pagina(false)));
    delete Browser.dataset.visao;
    Browser.dataset.campeonato = String(Number(Browser.dataset.campeonato || 0) + 1);
    marcarBotaoAtual(VISAO_NENHUMA);
    atualizarControles();
  }

  function limparVisoes() {
    Painel_Auxiliar.replaceChildren();
    estado.campeonato = null;
    estado.eSe = false;
    delete Browser.dataset.campeonato;
    escreverNoQuadro('');
    delete Browser.dataset.visao;
  }

  // The buttons of the views; gives the view to show: `manter` when it still has a button, else the first.
  function criarBotoesVisao(visoes, manter = VISAO_NENHUMA) {
    if (visoes.some(({ visao }) => visao === manter)) {
      criarBotoesVisao(visoes);
      return manter;
    }
    let primeira = VISAO_NENHUMA;
    for (const { titulo, visao } of visoes) {
      const botao = document.createElement('button');
      botao.type = 'button';
      botao.textContent = titulo;
      botao.dataset.visao = String(visao);
      botao.addEventListener('click', () => gerarVisao(visao));
      Painel_Auxiliar.append(botao);
      if (primeira === VISAO_NENHUMA) {
        primeira = visao;
      }
    }
    atualizarControles();
    return primeira;
  }

  // Resolves once the next frame is painted: a task queued from a frame callback runs after it.
  function depoisDaPintura() {
    return new Promise((resolver) => requestAnimationFrame(() => setTimeout(resolver, 0)));
  }

  async function carregarCorrida(arquivo) {
    const bytes = new Uint8Array(await arquivo.arrayBuffer());
    gerador = await geradorPronto;
    limparVisoes();
    estado.carregada = false;
    estado.visaoAtual = VISAO_NENHUMA;
    estado.arquivo = arquivo.name;
    estado.bytes = bytes;
    document.title = TITULO_PROGRAMA;
    // Nothing is on show until the file has loaded: a refused file's box finds nothing to save.
    atualizarControles();
    let carga;
    try {
      carga = gerador.carregar(bytes, arquivo.name);
      performance.mark('gr-corrida-carregada');
    } catch (erro) {
      estado.carregada = false;
      await caixa(String(erro && erro.message || erro), TITULO_PROGRAMA);
      return;
    }
    estado.carregada = carga.estado === 'carregado';
    estado.semTomada = carga.semTomada;
    document.title = carga.evento || TITULO_PROGRAMA;
    const motivo = `${arquivo.name}: ${carga.motivo}`;
    if (carga.estado === 'invalido') {
      await caixa(carga.erro, 'Erro', motivo);
      return;
    }
    if (carga.estado === 'erro_conversao') {
      await caixa(carga.erro, TITULO_PROGRAMA, motivo);
      return;
    }
    // Once, each naming its race (the window shows one box per message).
    if (carga.aviso) {
      await caixa(carga.aviso, 'Aviso');
    }
    gerarVisao(criarBotoesVisao(carga.botoes));
    performance.mark('gr-pagina-escrita');
    // Marked for the benchmark, not awaited: a page in the background (behind the track screen)
    // paints no frame, and the next load must not wait for one.
    Browser.contentDocument.fonts.ready.then(depoisDaPintura).then(() => performance.mark('gr-pagina-pintada'));
  }

  function mesmosBytes(a, b) {
    if (!a || a.length !== b.length) {
      return false;
    }
    for (let i = 0; i < a.length; ++i) {
      if (a[i] !== b[i]) {
        return false;
      }
    }
    return true;
  }

  // A new version of the race file on show, taken as the window takes the file it follows: the
  // same bytes or a version that does not load change nothing; otherwise the view, the options and
  // the scroll stay, and only phase messages not shown yet are shown. Gives 'igual', 'ignorado',
  // 'aguardando' (a smaller version, to be given again after estado.esperaMenor ms) or 'substituido'.
  async function recarregarCorrida(bytes, nome) {
    if (!estado.carregada || mesmosBytes(estado.bytes, bytes)) {
      return 'igual';
    }
    const resultado = gerador.recarregar(bytes, nome);
    // Smaller than the one on show: the same bytes are taken once they stayed so for this long.
    estado.esperaMenor = resultado.estado === 'aguardando' ? resultado.espera : 0;
    if (resultado.estado !== 'substituido') {
      return resultado.estado;
    }
    estado.bytes = bytes;
    estado.semTomada = resultado.semTomada;
    const janelaQuadro = Browser.contentWindow;
    const [x, y] = [janelaQuadro.scrollX, janelaQuadro.scrollY];
    const visao = estado.visaoAtual;
    Painel_Auxiliar.replaceChildren();
    const mostrar = criarBotoesVisao(resultado.botoes, visao);
    if (estado.campeonato !== null) {
      // The championship stays on show; the event's views are ready for when the user goes back.
      estado.visaoAtual = mostrar;
    } else {
      gerarVisao(mostrar);
      if (mostrar === visao) {
        Browser.contentWindow.scrollTo(x, y);
      }
    }
    document.title = resultado.evento || TITULO_PROGRAMA;
    if (resultado.aviso) {
      await caixa(resultado.aviso, 'Aviso');
    }
    return 'substituido';
  }

  // Called with each file opened, before it loads (a file followed stops being followed).
  const aoAbrir = [];

  function abrirArquivos(arquivos) {
    performance.mark('gr-arquivo-escolhido');
    for (const funcao of aoAbrir) {
      funcao(arquivos);
    }
    for (const arquivo of arquivos) {
      enfileirar(() => carregarCorrida(arquivo));
    }
    enfileirar(() => atualizarControles());
  }

  function baixar(bytes, nome, tipo) {
    const url = URL.createObjectURL(new Blob([bytes], { type: tipo }));
    const link = document.createElement('a');
    link.href = url;
    link.download = nome;
    link.click();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function baixarPagina() {
    if (estado.campeonato !== null) {
      if (estado.eSe) {
        baixar(estado.campeonato.eSe(true), 'campeonato_e_se.htm', 'text/html');
      } else {
        baixar(estado.campeonato.pagina(true), 'campeonato.htm', 'text/html');
      }
      return;
    }
    if (estado.visaoAtual === VISAO_NENHUMA) {
      return;
    }
    const visao = estado.visaoAtual;
    baixar(gerador.pagina(visao, opcoes(), true), gerador.nomeArquivo(visao), 'text/html');
  }

  // campeonato.csv, then each class's spreadsheet.
  function baixarPlanilha() {
    if (estado.campeonato !== null) {
      baixar(estado.campeonato.csv(), 'campeonato.csv', 'text/csv');
      for (const { arquivo, csv } of estado.campeonato.classes()) {
        baixar(csv, arquivo, 'text/csv');
      }
    }
  }

  // One archive instead of a burst of downloads (a browser blocks those): the files under their
  // paths, in the order given. Every entry gets the same date, so the same files make the same
  // archive in any browser at any time.
  const DATA_ARQUIVOS = new Date(1980, 0, 1, 0, 0, 0);
  function baixarZip(nome, arquivos) {
    const entradas = {};
    for (const [caminho, bytes] of arquivos) {
      entradas[caminho] = [new Uint8Array(bytes), { mtime: DATA_ARQUIVOS }];
    }
    baixar(fflate.zipSync(entradas, { level: 6, mtime: DATA_ARQUIVOS }), nome, 'application/zip');
  }

  // The season's files as the exporter writes them: the standings, the spreadsheets, the data and,
  // when asked for, the pilots' pages in "pilotos/", where the links of campeonato.htm find them.
  function arquivosDoCampeonato(comPilotos) {
    const campeonato = estado.campeonato;
    const arquivos = [['campeonato.htm', campeonato.pagina(true)]];
    if (comPilotos && campeonato.paginasPilotos) {
      for (const { arquivo, bytes } of campeonato.pilotos(true)) {
        arquivos.push([arquivo, bytes]);
      }
    }
    return arquivos;
  }

  // campeonato.htm and the "pilotos" folder, ready to publish.
  function baixarPilotos() {
    if (estado.campeonato !== null) {
      baixarZip('pilotos.zip', arquivosDoCampeonato(true));
    }
  }

  // Every page, spreadsheet and data file: of the season on show, or of the event as
  // `exportar --dados` writes them (each view's page and CSV, the event's JSON).
  function baixarTudo() {
    if (estado.campeonato !== null) {
      const campeonato = estado.campeonato;
      const arquivos = arquivosDoCampeonato(true);
      arquivos.push(['campeonato.csv', campeonato.csv()]);
      for (const { arquivo, csv } of campeonato.classes()) {
        arquivos.push([arquivo, csv]);
      }
      const json = campeonato.json();
      if (json !== null) {
        arquivos.push(['campeonato.json', json]);
      }
      if (campeonato.eSePedido) {
        arquivos.push(['campeonato_e_se.htm', campeonato.eSe(true)]);
      }
      baixarZip('campeonato.zip', arquivos);
      return;
    }
    if (!estado.carregada) {
      return;
    }
    const arquivos = [];
    const escolhidas = opcoes();
    for (const botao of Painel_Auxiliar.querySelectorAll('button')) {
      const visao = Number(botao.dataset.visao);
      const nome = gerador.nomeArquivo(visao);
      arquivos.push([nome, gerador.pagina(visao, escolhidas, true)]);
      if (visao !== VISAO_ANALISE) {
        arquivos.push([nome.replace(/\.htm$/, '.csv'), gerador.csv(visao)]);
      }
    }
    const raiz = estado.arquivo.replace(/\.[^.]*$/, '');
    arquivos.push([raiz + '.json', gerador.json()]);
    baixarZip(raiz + '.zip', arquivos);
  }

  // The view's CSV beside its page's name, and the event's JSON under the race file's stem, as
  // `exportar --dados` names them.
  function baixarDados() {
    if (estado.campeonato !== null) {
      baixar(estado.campeonato.json(), 'campeonato.json', 'application/json');
      return;
    }
    if (!estado.carregada || estado.visaoAtual === VISAO_NENHUMA) {
      return;
    }
    const visao = estado.visaoAtual;
    baixar(gerador.csv(visao), gerador.nomeArquivo(visao).replace(/\.htm$/, '.csv'), 'text/csv');
    baixar(gerador.json(), estado.arquivo.replace(/\.[^.]*$/, '') + '.json', 'application/json');
  }

  function nomeDaImagem() {
    const pagina = estado.campeonato === null ? gerador.nomeArquivo(estado.visaoAtual)
      : estado.eSe ? 'campeonato_e_se.htm' : 'campeonato.htm';
    return pagina.replace(/\.htm$/, '.png');
  }

  // The page's content height, as the window measures it before its picture.
  function alturaConteudo(documento) {
    const corpo = documento.body;
    if (!corpo) {
      return -1;
    }
    const faixa = documento.createRange();
    faixa.selectNodeContents(corpo);
    return Math.ceil(faixa.getBoundingClientRect().bottom + documento.defaultView.scrollY);
  }

  async function gravarImagem() {
    const nome = nomeDaImagem();
    try {
      const documento = Browser.contentDocument;
      const altura = alturaConteudo(documento);
      if (altura < 0) {
        throw new Error('a página em exibição não tem conteúdo para capturar');
      }
      const endereco = await modernScreenshot.domToPng(documento.documentElement, {
        width: Browser.clientWidth,
        // As high as the content plus the margin the window's picture has.
        height: altura + gerador.impressao().margemImagem,
        scale: 1,
        backgroundColor: '#ffffff',
        font: { cssText: FONTES_PAGINA },
      });
      const resposta = Uint8Array.from(atob(endereco.slice(endereco.indexOf(',') + 1)), (c) => c.charCodeAt(0));
      baixar(resposta, nome, 'image/png');
    } catch (erro) {
      await caixa(`Não foi possível gravar a imagem "${nome}": ${erro && erro.message || erro}`);
    }
  }

  function temArquivos(evento) {
    return evento.dataTransfer && Array.from(evento.dataTransfer.types).includes('Files');
  }

  // Files dropped anywhere go to the window, the page in the frame included.
  function aceitarArquivos(alvo) {
    alvo.addEventListener('dragover', (evento) => {
      if (temArquivos(evento)) {
        evento.preventDefault();
        evento.dataTransfer.dropEffect = 'copy';
      }
    });
    alvo.addEventListener('drop', (evento) => {
      if (!temArquivos(evento)) {
        return;
      }
      evento.preventDefault();
      abrirArquivos(Array.from(evento.dataTransfer.files));
    });
  }

  // How "Abrir Corrida" asks for the file: the file input, unless a script of the site offers better.
  const escolha = { abrir: () => OpenDialog.click() };
  BT_Abrir.addEventListener('click', () => escolha.abrir());
  OpenDialog.addEventListener('change', () => {
    const arquivos = Array.from(OpenDialog.files);
    OpenDialog.value = '';
    if (arquivos.length > 0) {
      abrirArquivos(arquivos.slice(0, 1));
    }
  });
  $('BT_Inicio_Abrir').addEventListener('click', () => BT_Abrir.click());
  $('BT_Exemplo').addEventListener('click', async () => {
    const g = await geradorPronto;
    abrirArquivos([new File([g.exemplo()], 'etapa.ini')]);
  });
  BT_Baixar.addEventListener('click', () => enfileirar(baixarPagina));
  BT_Imagem.addEventListener('click', () => enfileirar(gravarImagem));
  BT_Planilha.addEventListener('click', () => enfileirar(baixarPlanilha));
  BT_Dados.addEventListener('click', () => enfileirar(baixarDados));
  BT_Pilotos.addEventListener('click', () => enfileirar(baixarPilotos));
  BT_Tudo.addEventListener('click', () => enfileirar(baixarTudo));
  // The boxes, made from the core's table into their group boxes (legend = group); a box of the
  // "Opções" group changes the page on show, the others redraw the view first shown.
  function ligarCaixas(g) {
    const grupos = new Map(Array.from(document.querySelectorAll('fieldset[id^="GB_"]'),
      (grupo) => [grupo.querySelector('legend').textContent, grupo]));
    for (const opcao of g.opcoesExibicao()) {
      const rotulo = document.createElement('label');
      rotulo.classList.toggle('italico', opcao.italico);
      const caixa = document.createElement('input');
      caixa.type = 'checkbox';
      caixa.id = opcao.id;
      caixa.disabled = true;
      rotulo.append(caixa, ` ${opcao.rotulo}`);
      grupos.get(opcao.grupo).append(rotulo);
      CK[opcao.nome] = caixa;
      caixa.checked = opcao.padrao;
      caixa.addEventListener('click', () => {
        if (opcao.redesenha && estado.visaoAtual === VISAO_NENHUMA) {
          return;
        }
        gerarVisao(estado.visaoAtual);
      });
    }
  }
  // Enter anywhere opens a race file, as the window's default button does; a focused button
  // keeps Enter for itself.
  document.addEventListener('keydown', (evento) => {
    if (evento.key === 'Enter' && !document.querySelector('dialog[open]') &&
        !(evento.target instanceof HTMLButtonElement) && !(evento.target instanceof HTMLSelectElement)) {
      evento.preventDefault();
      BT_Abrir.click();
    }
  });
  aceitarArquivos(document);
  escreverNoQuadro('');
  atualizarControles();
  BT_Abrir.focus();

  // While the splash shows, a small made-up event goes once through the load and every page, so
  // that the engine has compiled that code before the user's file comes: the first page is then
  // shown as fast as the next ones.
  function aquecer(g) {
    const linhas = ['[config]', 'name=a', 'date=b', '[races]', '1=a', '[pilots]', '1=a', '2=b'];
    for (const piloto of [1, 2]) {
      linhas.push(`[qualifying_${piloto}]`, `pilot_number=${piloto}`, 'slot_number=1', 'laps=9', `best=5${piloto}000`, 'penaltys=0');
    }
    for (const bateria of [1, 2]) {
      linhas.push(`[race_1_${bateria}]`);
      for (const fenda of [1, 2]) {
        const s = `slot_${fenda}_`;
        linhas.push(`${s}pilot_number=${(fenda + bateria) % 2 + 1}`, `${s}laps=2${fenda}`, `${s}best=5${bateria}00${fenda}`,
          `${s}mean=6${fenda}00${bateria}`, `${s}penaltys=${fenda - 1}`);
      }
    }
    linhas.push('[gp_result_zone]', '1=3', '[gp_result_means]', '1=27,5', '[pilots_corrections]', '2=1');
    const carga = g.carregar(new TextEncoder().encode(linhas.join('\r\n')), 'a.ini');
    const todas = Object.fromEntries(Object.keys(CK).map((nome) => [nome, true]));
    for (const { visao } of carga.visoes) {
      for (const opcoesAquecimento of [{}, todas]) {
        g.pagina(visao, opcoesAquecimento, false);
        g.pagina(visao, opcoesAquecimento, true);
      }
      g.nomeArquivo(visao);
    }
    // Laid out once in the frame and wiped in the same task, so nothing of it is ever painted: the
    // engine has then matched the page's fonts and shaped its text.
    escreverNoQuadro(decodificador.decode(g.pagina(carga.visoes[0].visao, todas, false)));
    void Browser.contentDocument.body.offsetHeight;
    escreverNoQuadro('');
    g.carregar(new Uint8Array(0), ''); // nothing loaded again, as at the start
  }

  // The splash shows for SPLASH_MS, or until the first page is on show if that comes sooner (the
  // interactive page opens on its event at once).
  function fecharSplash() {
    $('Form_Splash').classList.add('fechado');
  }
  geradorPronto.then((g) => {
    gerador = g;
    ligarCaixas(g);
    aquecer(g);
    $('TX_Versao').textContent = g.versao();
    const inicio = g.inicio();
    $('Inicio_Titulo').textContent = inicio.titulo;
    $('Inicio_Texto').textContent = inicio.texto;
    $('BT_Inicio_Abrir').textContent = inicio.abrir;
    $('Inicio_Exemplo_Texto').textContent = inicio.exemploTexto;
    $('BT_Exemplo').textContent = inicio.exemplo;
  });
  setTimeout(fecharSplash, SPLASH_MS);

  window.Janela = {
    VISAO_NENHUMA,
    VISAO_ANALISE,
    TITULO_PROGRAMA,
    FONTES_PAGINA,
    geradorPronto,
    gerador: () => gerador,
    quadro: Browser,
    estado,
    aoMudar,
    aoAbrir,
    escolha,
    caixa,
    enfileirar,
    baixar,
    baixarZip,
    gerarVisao,
    mostrarCampeonato,
    recarregarCorrida,
    atualizarControles,
    abrirArquivos,
    opcoes,
  };
})();
